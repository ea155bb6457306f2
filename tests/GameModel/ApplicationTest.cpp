/*
 * Checks the application around the game: when the panels are built, which keys change full
 * screen, and whether the message about the saves folder is complete in the languages listed.
 */
#include "Application.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "support/TestDirectories.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane {
namespace {

TEST(Application, BuildsThePanelsAtOnceExceptOnAndroid) {
    for (const std::string platform : {"linux", "ios", "android"}) {
        TestGame game({.platform = platform, .hasInterface = true, .startsGame = false});
        // Android builds its panels between 450 and 550 ms after the start, so the two runs look
        // just before and just after.
        game.run(450ms);
        EXPECT_EQ(bool(GLOBALS().panel), platform != "android") << platform;
        game.run(100ms);
        EXPECT_TRUE(GLOBALS().panel && GLOBALS().sidemenu) << platform;
    }
}

TEST(Application, KeysLeaveAndEnterFullScreenOnlyOnComputers) {
    for (const std::string platform : {"linux", "macos", "ios"}) {
        TestGame game({.platform = platform, .startsGame = false});
        game.engine().pressKey("escape");
        // On computers escape turns the flag off and F11 turns it on again; on iOS it stays true
        // throughout.
        EXPECT_EQ(game.engine().isFullScreen, platform == "ios");
        game.engine().pressKey("f11");
        game.engine().pressKey("back");
        EXPECT_TRUE(game.engine().isFullScreen);
        EXPECT_FALSE(engine::native().currentAlert());
    }
}

TEST(Application, AnUnreachableSavesFolderIsNamedInEveryLanguage) {
    const std::string folder = "/home/player/.local/share/Orbivane";
    for (const std::string language : {"en", "ru", "pl", "es", "ko", "de"}) {
        const engine::Environment system{.language = language,
                                         .resourceDirectory = testing_support::resourceDirectory()};
        const std::string message = unreachableSavesText(system, folder);
        EXPECT_NE(message.find("\n" + folder + "\n"), std::string::npos) << message;
        // A text key left in the message would mean that its translation was not found.
        EXPECT_EQ(message.find("menu."), std::string::npos) << message;
        EXPECT_FALSE(quitText(system).empty());
    }
}

} // namespace
} // namespace orbivane
