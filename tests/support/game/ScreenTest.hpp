/// A new game with its interface, for tests that open screens and press their controls.
#pragma once

#include "Engine/Engine.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane {

class ScreenTest : public GameTest {
protected:
    explicit ScreenTest(TestGameOptions options = {});

    /// The view name of the scene that `onBlankScene` shows.
    static constexpr ViewName blankScene = "Tests.BlankScene";

    /// Changes to an empty scene, to open windows over or to build widgets in.
    gameui::Screen& onBlankScene();

    /// The frontmost node of that name that can be seen, or null.
    Node* shown(const std::string& name);
    /// Where the plate of the window of that name that can be seen lies on the screen, without the
    /// hidden buttons that its bounds count. Fails when there is none.
    Bounds placeOf(const std::string& window);
    static Bounds plateOf(const gameui::Window& window);
    /// Taps the middle of it, and waits until buttons are ready again. Fails when there is none.
    void tap(const std::string& name);

    /// All texts that can be seen, back to front.
    std::vector<std::string> texts();
    bool shows(const std::string& text);

    /// Saves a picture as "<name>.png" in the folder that ORBIVANE_SHOTS names, if it is set.
    void shot(const std::string& name);
};

} // namespace orbivane
