/// The game's data and texts: read from plain JSON, and written as the game expects them.
#pragma once

#include "Engine/Core/Record.hpp"
#include "bake/Oven.hpp"

#include <array>

namespace bake {

inline constexpr std::array<const char*, 6> languages = {"en", "ru", "pl", "es", "ko", "de"};

/// The files of content/data/ by their path below it, without ".json": "Units/Soldiers_v3".
using DataFiles = std::map<std::string, engine::Record>;

struct Text {
    std::string value;
    std::string source; ///< The file that holds it.
};
using TextTable = std::map<std::string, Text>;
/// By locale file ("Interface", "Dialogs/Dialog_3") and then by language.
using TextFiles = std::map<std::string, std::map<std::string, TextTable>>;

DataFiles readData(const Path& content, Report& report);
TextFiles readTexts(const Path& content, Report& report);

void addDataJobs(const DataFiles& data, std::vector<Job>& jobs);
void addTextJobs(const TextFiles& texts, std::vector<Job>& jobs);

/// A text in the ciphered form of data files.
std::string ciphered(const std::string& text);
/// A job whose one product is known already.
Job plainJob(std::string source, std::string output, std::string bytes);

} // namespace bake
