/*
 * Turns exceptions into sorted, located messages, with a mutex round the shared set so that jobs
 * may report from several threads.
 */
#include "bake/Report.hpp"

namespace bake {

void locate(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError&) {
        // This handler must come first: SourceError is also a std::exception, and its more exact
        // place would be overwritten below.
        throw;
    } catch (const std::exception& fault) {
        throw SourceError(place, fault.what());
    }
}

void Report::error(const std::string& place, const std::string& message) {
    const std::lock_guard lock(_mutex);
    _errors.insert(place + ": " + message);
}

bool Report::attempt(const std::string& place, const std::function<void()>& work) {
    try {
        locate(place, work);
        return true;
    } catch (const SourceError& fault) {
        error(fault.place, fault.what());
        return false;
    }
}

std::vector<std::string> Report::errors() const {
    const std::lock_guard lock(_mutex);
    return {_errors.begin(), _errors.end()};
}

} // namespace bake
