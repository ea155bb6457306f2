#include "GameModel/KeptSavesNotice.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Native/Native.hpp"
#include "GameModel/SaveFiles.hpp"
#include "Utils/Locales.hpp"

#include <filesystem>

namespace orbivane {
namespace {

/// The key of the text that says what losing the unreadable part of a document means.
std::string meaningKey(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> meanings[] = {
        {saveFiles::mainResources, "saves.kept.mainResources"},
        {saveFiles::ships, "saves.kept.ships"},
        {saveFiles::galaxy, "saves.kept.galaxy"},
        {saveFiles::events, "saves.kept.events"},
        {saveFiles::userCircsEvents, "saves.kept.story"},
        {saveFiles::user, "saves.kept.account"},
        {engine::Preferences::fileName, "saves.kept.preferences"},
        {"saves.journal", "saves.kept.journal"},
    };
    for (const auto& [file, key] : meanings)
        if (name == file)
            return std::string(key);
    if (name.starts_with(saveFiles::planetSystem("")))
        return "saves.kept.planetSystem";
    return "saves.kept.other";
}

/// The copy's name, and the folder that holds it.
std::string whereItIs(const engine::KeptDocument& kept) {
    const std::filesystem::path copy =
        engine::files().path(engine::Directory::documents, kept.copy);
    return LOC("saves.kept.where", kept.copy) + "\n" +
           copy.lexically_normal().parent_path().string();
}

} // namespace

std::string KeptSavesNotice::message(const engine::KeptDocument& kept) {
    using Why = engine::KeptDocument::Why;
    // Nothing of the game was lost with what stood in the way of a save.
    if (kept.why == Why::inTheWay)
        return LOC("saves.kept.inTheWay", kept.name) + "\n" + whereItIs(kept);
    const std::string what =
        LOC(kept.why == Why::readInPart ? "saves.kept.part" : "saves.kept.whole", kept.name);
    return what + "\n" + LOC(meaningKey(kept.name)) + "\n" + whereItIs(kept);
}

void KeptSavesNotice::tellOfNew() {
    const auto& kept = engine::files().keptDocuments();
    for (; _told < kept.size(); ++_told)
        engine::native().showAlert({.title = LOC("saves.kept.title"),
                                    .message = message(kept[_told]),
                                    .buttons = {LOC("saves.kept.ok")}});
}

} // namespace orbivane
