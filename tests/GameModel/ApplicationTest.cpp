#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane {
namespace {

TEST(Application, BuildsThePanelsAtOnceExceptOnAndroid) {
    for (const std::string platform : {"linux", "ios", "android"}) {
        TestGame game({.platform = platform, .hasInterface = true, .startsGame = false});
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
        EXPECT_EQ(game.engine().isFullScreen, platform == "ios");
        game.engine().pressKey("f11");
        game.engine().pressKey("back");
        EXPECT_TRUE(game.engine().isFullScreen);
        EXPECT_FALSE(engine::native().currentAlert());
    }
}

} // namespace
} // namespace orbivane
