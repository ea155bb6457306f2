#include "Engine/Core/Preferences.hpp"

#include <algorithm>
#include <cerrno>

namespace engine {
namespace {

bool isMapOfGroups(const Record& record) {
    return record.isMap() && std::ranges::all_of(record.items(), [](const auto& item) {
               return item.second.isMap();
           });
}

/// Every preference is written as a text, or as null once removed: anything else was never written
/// by the game.
bool isWritten(const Record& value) {
    return value.isNull() || value.text();
}

bool holdsOnlyTexts(const Record& groups) {
    return std::ranges::all_of(groups.items(), [](const auto& group) {
        return std::ranges::all_of(group.second.items(),
                                   [](const auto& item) { return isWritten(item.second); });
    });
}

/// A number is read as its text, and anything else as unset.
void keepOnlyTexts(Record& groups) {
    for (auto& [name, group] : groups.editItems())
        for (auto& [key, value] : group.editItems())
            if (!isWritten(value))
                value = value.toText() ? Record(*value.toText()) : Record();
}

} // namespace

Preferences::Preferences(const Files& files) : _files(files) {
    if (!files.exists(Directory::documents, fileName))
        return;
    auto stored = Record::parse(files.read(Directory::documents, fileName).value_or(""));
    if (stored && isMapOfGroups(*stored)) {
        _groups = std::move(*stored);
        // The next write would lose what could not be read, so the file is kept as found first.
        if (!holdsOnlyTexts(_groups)) {
            _damagedFileInTheWay = !files.keepCopy(fileName);
            keepOnlyTexts(_groups);
        }
    } else {
        _damagedFileInTheWay = !files.setAside(fileName);
    }
}

const Record& Preferences::get(std::string_view group, std::string_view key) const {
    return _groups[group][key];
}

WriteError Preferences::set(std::string_view group, std::string_view key, Record value) {
    _groups.edit(group).set(key, std::move(value));
    // The damaged file that stands in the way could not be moved.
    if (_damagedFileInTheWay)
        return FileProblem{.code = EEXIST, .path = _files.path(Directory::documents, fileName)};
    return _files.write(fileName, _groups.toIndentedJson());
}

WriteError Preferences::remove(std::string_view group, std::string_view key) {
    return set(group, key, Record());
}

} // namespace engine
