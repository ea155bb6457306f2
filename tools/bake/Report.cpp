#include "bake/Report.hpp"

namespace bake {

void Report::error(const std::string& place, const std::string& message) {
    const std::lock_guard lock(_mutex);
    _errors.insert(place + ": " + message);
}

bool Report::attempt(const std::string& place, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const SourceError& fault) {
        error(fault.place, fault.what());
    } catch (const std::exception& fault) {
        error(place, fault.what());
    }
    return false;
}

std::vector<std::string> Report::errors() const {
    const std::lock_guard lock(_mutex);
    return {_errors.begin(), _errors.end()};
}

} // namespace bake
