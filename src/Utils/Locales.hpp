/// The player's language, and every text of the game in it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace orbivane {

inline constexpr std::array<std::string_view, 6> languages = {"en", "ru", "pl", "es", "ko", "de"};

/// The texts of one locale file in one language, by key.
class TextTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    TextTable() = default;
    explicit TextTable(Texts texts) : _texts(std::move(texts)) {}

    /// A key without a text answers itself, and is reported as missing.
    std::string operator[](std::string_view key) const;
    bool has(std::string_view key) const { return _texts.contains(key); }
    const Texts& texts() const { return _texts; }

private:
    Texts _texts;
};

/// Holds the language and the interface texts for the functions below. The game model has the one
/// that the game uses; while there is none, the language is "en" and `LOC` answers its key.
class Locales {
public:
    /// Chooses the language from the preference, else from the system, and loads its texts.
    Locales();
    Locales(const Locales&) = delete;
    Locales& operator=(const Locales&) = delete;
    ~Locales();

    const std::string& language() const { return _language; }
    const TextTable& interface() const { return _interface; }

    /// Switches to one of `languages` and remembers the choice.
    void setLanguage(std::string_view language);

private:
    void loadLocales();

    std::string _language;
    TextTable _interface;
};

/// One of `languages`.
std::string localesLanguage();

/// The interface text of a key, with every "%@" replaced by the parameter.
std::string LOC(std::string_view key);
std::string LOC(std::string_view key, std::string_view parameter);
std::string LOC(std::string_view key, double parameter);

/// For texts that are optional: asking this reports nothing as missing.
bool hasText(std::string_view key);

// These read their file anew, in the current language; a missing file or language has no texts
/// `name` is "Galaxy", or "PlanetSystem_" and an id.
TextTable loadGalaxyLocales(std::string_view name);
TextTable loadBooksLocales(std::string_view bookId);
TextTable loadDialogsLocales(std::string_view dialogId);

/// Fills every "${key}" of a text from the tables.
std::string constructLocalizedData(std::string text,
                                   std::initializer_list<const TextTable*> tables);

} // namespace orbivane
