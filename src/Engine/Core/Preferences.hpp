/// Small named settings in named groups, kept in one plain file among the documents.
#pragma once

#include "Engine/Core/Files.hpp"
#include "Engine/Core/Record.hpp"

namespace engine {

class Preferences {
public:
    /// Among the documents.
    static constexpr std::string_view fileName = "preferences.json";

    /// Each preference is a text. A damaged file is set aside, and every preference then reads as
    /// unset; one that holds a value of another kind is copied aside first, and read as it is.
    explicit Preferences(const Files& files);

    /// A null record when unset.
    const Record& get(std::string_view group, std::string_view key) const;

    /// Writes the file at once; when that fails, the value still holds for this run.
    WriteError set(std::string_view group, std::string_view key, Record value);
    WriteError remove(std::string_view group, std::string_view key);

private:
    const Files& _files;
    Record _groups;
    bool _damagedFileInTheWay = false;
};

} // namespace engine
