#include "Engine/Core/Preferences.hpp"

#include <algorithm>

namespace engine {
namespace {

bool isMapOfGroups(const Record& record) {
    return record.isMap() && std::ranges::all_of(record.items(), [](const auto& item) {
               return item.second.isMap();
           });
}

} // namespace

Preferences::Preferences(const Files& files) : _files(files) {
    if (!files.exists(Directory::documents, fileName))
        return;
    auto stored = Record::parse(files.read(Directory::documents, fileName).value_or(""));
    if (stored && isMapOfGroups(*stored))
        _groups = std::move(*stored);
    else
        _damagedFileInTheWay = !files.setAside(fileName);
}

const Record& Preferences::get(std::string_view group, std::string_view key) const {
    return _groups[group][key];
}

WriteError Preferences::set(std::string_view group, std::string_view key, Record value) {
    _groups.edit(group).set(key, std::move(value));
    if (_damagedFileInTheWay)
        return "the damaged preferences file could not be set aside";
    return _files.write(fileName, _groups.toIndentedJson());
}

WriteError Preferences::remove(std::string_view group, std::string_view key) {
    return set(group, key, Record());
}

} // namespace engine
