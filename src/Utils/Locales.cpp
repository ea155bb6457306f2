/*
 * Resolves a language code, loads texts for it from JSON resources and answers look-ups by key.
 * The live Locales object registers itself in a file-wide pointer, through which the free
 * functions reach its language and interface table. Galaxy, book and dialog tables are read from
 * disk on each call and belong to the caller, so a table taken before a language change keeps its
 * old texts.
 */
#include "Utils/Locales.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Strings.hpp"
#include "Utils/FileStore.hpp"

namespace orbivane {
namespace {

// The texts of the running game, set for their lifetime.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const Locales* currentLocales = nullptr;

constexpr std::string_view languagePreference = "lang";

/// Some systems name their language in place of giving its code.
constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"English", "en"}, {"Russian", "ru"}, {"Polish", "pl"},
    {"Spanish", "es"}, {"Korean", "ko"},  {"Deutsch", "de"},
};

// The names need translating because languageWithin compares case-sensitively: "Russian" does not
// contain "ru" and would end up as "en".
std::string systemLanguage() {
    const std::string& reported = engine::Runtime::current().language();
    for (const auto& [name, code] : languageNames)
        if (reported == name)
            return std::string(code);
    return reported;
}

// Searches for a code anywhere in the wish, so "de-DE" gives "de". If several codes occur, their
// order in `languages` decides; with no match, as for "fr-FR", the result is "en".
std::string languageWithin(std::string_view wish) {
    for (const std::string_view code : languages)
        if (wish.find(code) != std::string_view::npos)
            return std::string(code);
    return std::string(languages.front());
}

TextTable loadTexts(const std::string& name, FileForm form,
                    const std::string& language = localesLanguage()) {
    const Record file = loadResource("initData/Locales/" + name + ".json", form);
    TextTable::Texts texts;
    // Values that give no text are skipped, so their keys later count as missing. The end hint
    // only speeds up insertion when keys arrive sorted; the map stays correct in any order.
    for (const auto& [key, value] : file[language].items())
        if (auto text = value.toText())
            texts.emplace_hint(texts.end(), key, std::move(*text));
    return TextTable(std::move(texts));
}

} // namespace

std::string TextTable::operator[](std::string_view key) const {
    if (const auto found = _texts.find(key); found != _texts.end())
        return found->second;
    // An empty key is answered with an empty text and no report.
    if (!key.empty())
        engine::diagnostics().report(engine::Fault::missingText, std::string(key));
    return std::string(key);
}

Locales::Locales()
    : _language(languageWithin(preference(languagePreference).value_or(systemLanguage()))) {
    // The pointer must be set before loading, since loadTexts takes its default language from
    // localesLanguage(), which would otherwise answer "en".
    currentLocales = this;
    loadLocales();
}

Locales::~Locales() {
    currentLocales = nullptr;
}

void Locales::setLanguage(std::string_view language) {
    // The new language has to be in place before loadLocales reads it back.
    _language = languageWithin(language);
    setPreference(languagePreference, _language);
    loadLocales();
}

void Locales::loadLocales() {
    _interface = loadTexts("Interface", FileForm::plain);
}

std::string localesLanguage() {
    return currentLocales ? currentLocales->language() : std::string(languages.front());
}

std::string LOC(std::string_view key) {
    return currentLocales ? currentLocales->interface()[key] : std::string(key);
}

std::string LOC(std::string_view key, std::string_view parameter) {
    return engine::replaceAll(LOC(key), "%@", parameter);
}

std::string LOC(std::string_view key, double parameter) {
    return LOC(key, numberText(parameter));
}

bool hasText(std::string_view key) {
    return currentLocales != nullptr && currentLocales->interface().has(key);
}

TextTable loadGalaxyLocales(std::string_view name) {
    return loadTexts("Galaxy/" + std::string(name), FileForm::plain);
}

TextTable loadBooksLocales(std::string_view bookId) {
    const std::string name = "Books/" + std::string(bookId);
    // The fallback applies only when the whole table is empty; a manual that lacks single texts
    // stays in the player's language.
    TextTable table = loadTexts(name, FileForm::plain);
    // A manual in English is of more use than a list of keys.
    if (table.texts().empty() && bookId == "Manual")
        return loadTexts(name, FileForm::plain, "en");
    return table;
}

TextTable loadDialogsLocales(std::string_view dialogId) {
    return loadTexts("Dialogs/Dialog_" + std::string(dialogId), FileForm::ciphered);
}

// Tables are applied in turn to the growing text, so a "${key}" brought in by one value can still
// be filled by a later entry. Placeholders without an entry stay as they are. The table pointers
// must not be null.
std::string constructLocalizedData(std::string text,
                                   std::initializer_list<const TextTable*> tables) {
    for (const TextTable* table : tables)
        for (const auto& [key, value] : table->texts())
            text = engine::replaceAll(std::move(text), std::string("${").append(key).append("}"),
                                      value);
    return text;
}

} // namespace orbivane
