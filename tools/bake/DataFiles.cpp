/*
 * Turns the JSON under data/ and text/ into jobs for the oven, in two steps. The readers parse the
 * files and put faults into the report, so one bad file does not hide the next. The job makers
 * then serialise what was read, cipher it where the game wants that, and hand the finished bytes
 * to plainJob. Texts are regrouped on the way: read by language, written by locale file with its
 * languages inside.
 */
#include "bake/DataFiles.hpp"

#include "BuildSettings.hpp"
#include "Engine/Core/Cipher.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using engine::Record;

/// The one data file that the game reads without deciphering it.
constexpr std::string_view plainDataFile = "CircsEventsVideo";

Record readJson(const Path& file) {
    std::string error;
    auto record = Record::parse(readFile(file), &error);
    if (!record)
        throw std::runtime_error("bad JSON: " + error);
    return std::move(*record);
}

void readTextFile(const Path& content, const std::string& source, TextFiles& texts,
                  Report& report) {
    const std::string path = between(source, "text/", ".json");
    const std::string language = path.substr(0, path.find('/'));
    // Without a slash, find gives npos and language becomes the whole path, so a file directly in
    // text/ is refused here.
    if (language == path || std::count(languages.begin(), languages.end(), language) == 0)
        throw std::runtime_error("it is not in the folder of one of the game's languages");
    const std::string name = path.substr(language.size() + 1);
    const Record record = readJson(content / source);
    if (!record.isMap())
        throw std::runtime_error("it is not a map from keys to texts");

    // Files under Interface/ share one table per language: text/en/Interface/Menu.json adds to
    // "Interface", while text/en/Dialogs/Dialog_3.json fills "Dialogs/Dialog_3".
    TextTable& table = texts[name.starts_with("Interface/") ? "Interface" : name][language];
    for (const auto& [key, value] : record.items()) {
        const Text text{value.textOr(""), source};
        // emplace keeps the first text of a key. A repeat in another Interface file passes when it
        // is equal; when it differs, the error names the file that came first.
        const Text& kept = table.emplace(key, text).first->second;
        if (!value.isText())
            report.error(source, key + ": not a text");
        else if (kept.value != text.value)
            report.error(source, fmt::format("{}: {} gives it another text", key, kept.source));
    }
}

} // namespace

std::string ciphered(const std::string& text) {
    static const engine::Cipher cipher(orbivane::settings::passPhrase);
    return cipher.encrypt(text);
}

Job plainJob(std::string source, std::string output, std::string bytes) {
    // Initialisers run in the order written, so the key is taken before bytes is moved into the
    // lambda.
    return {.source = std::move(source),
            .outputs = {std::move(output)},
            .key = Cache::keyOf(bytes),
            .make = [bytes = std::move(bytes)] { return Products{bytes}; }};
}

DataFiles readData(const Path& content, Report& report) {
    DataFiles data;
    for (const std::string& source : listFiles(content, "data", ".json")) {
        report.attempt(source, [&] {
            data.emplace(between(source, "data/", ".json"), readJson(content / source));
        });
    }
    return data;
}

TextFiles readTexts(const Path& content, Report& report) {
    TextFiles texts;
    for (const std::string& source : listFiles(content, "text", ".json"))
        report.attempt(source, [&] { readTextFile(content, source, texts, report); });
    return texts;
}

void addDataJobs(const DataFiles& data, std::vector<Job>& jobs) {
    for (const auto& [name, record] : data) {
        const std::string json = record.toJson();
        jobs.push_back(plainJob("data/" + name + ".json", "initData/" + name + ".json",
                                name == plainDataFile ? json : ciphered(json)));
    }
}

void addTextJobs(const TextFiles& texts, std::vector<Job>& jobs) {
    for (const auto& [name, tables] : texts) {
        Record file = Record::map();
        for (const auto& [language, table] : tables) {
            Record::Map& entries = file.edit(language).editItems();
            for (const auto& [key, text] : table)
                entries.emplace(key, text.value);
        }
        const std::string json = file.toJson();
        // The source has neither language nor suffix, because one output gathers the files of
        // several languages.
        jobs.push_back(plainJob("text/" + name, "initData/Locales/" + name + ".json",
                                name.starts_with("Dialogs/") ? ciphered(json) : json));
    }
}

} // namespace bake
