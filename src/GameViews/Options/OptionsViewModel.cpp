#include "GameViews/Options/OptionsViewModel.hpp"

#include "GameModel/GameModel.hpp"
#include "GameModel/SaveFiles.hpp"

namespace orbivane::options {
namespace {

constexpr std::pair<std::string_view, std::string_view> languageFlags[] = {
    {"settingsLanguageToEnglish", "en"}, {"settingsLanguageToRussian", "ru"},
    {"settingsLanguageToPolish", "pl"},  {"settingsLanguageToSpanish", "es"},
    {"settingsLanguageToKorean", "ko"},  {"settingsLanguageToDeutsch", "de"},
};

void clearSavedEvents(SaveStore& saves) {
    Record save = saves.loadObject(saveFiles::events);
    if (save.empty())
        return;
    // The storage stays even when it is empty: an empty save would no longer count as a game.
    Record storage = Record::map();
    if (const Record& system = save["storage"]["space"]["planetSystemId"]; !system.isNull())
        storage.edit("space").set("planetSystemId", system);
    save.erase("events");
    save.set("storage", storage);
    saves.saveObject(saveFiles::events, save);
}

void clearLoadedEvents(GameModel& model) {
    for (const auto& event : EventList(model.events.events()))
        event->deleteEventAndSave();
    model.events.space = {.planetSystemId = model.events.space.planetSystemId};
    model.updateGalaxy();
    model.events.saveEvents();
}

} // namespace

std::string toggleCaption(bool isOn, std::string_view subjectKey) {
    // Each language puts the subject where it goes: "Turn off sound", "효과음 끄기".
    return LOC(isOn ? "options.off" : "options.on", LOC(subjectKey));
}

std::optional<std::string_view> chosenLanguage(const ViewAnswer& answer) {
    for (const auto& [flag, language] : languageFlags)
        if (answer.transitionData && answer.transitionData->has(flag))
            return language == localesLanguage() ? std::nullopt : std::optional(language);
    return std::nullopt;
}

void clearEvents() {
    GameModel& model = GameModel::instance();
    model.results.showBattleResult.emit({.title = LOC("converter.done")});
    if (model.getShip())
        clearLoadedEvents(model);
    clearSavedEvents(model.saves);
    // Loading a game sends for the presents; one that is loaded already would wait for ever.
    if (model.getShip())
        model.mails.startGame();
}

} // namespace orbivane::options
