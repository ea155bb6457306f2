#include "support/game/ScreenTest.hpp"

namespace orbivane::story {
namespace {

/// The real menu, over a saved game that the game's own data cannot build.
class MenuOnABrokenInstallation : public ScreenTest {
protected:
    MenuOnABrokenInstallation()
        : ScreenTest({.startsGame = false, .dataFiles = {{"Units/Ships_v3", Record::map()}}}) {
        // Stands in for the map, which cannot be drawn without a game.
        gameui::GameInterface::current().screens().add<gameui::Scene>(views::space);
        writeSave("Events", Record::parse(R"({"events": [{"t": "battle"}]})").value());
    }
};

TEST_F(MenuOnABrokenInstallation, KeepsThePlayerWhenTheGameCannotBeLoaded) {
    gameui::showView(views::menu);
    run(1s);
    tap("resume");
    run(1s);
    const auto problems = takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].fault, engine::Fault::swallowedError);
    EXPECT_EQ(gameui::topScreen()->viewName(), views::menu);
    EXPECT_EQ(model().getShip(), nullptr);
    EXPECT_EQ(readSave("Events")["events"].size(), 1u);
}

} // namespace
} // namespace orbivane::story
