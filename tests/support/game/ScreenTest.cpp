/*
 * Drives the interface of a running test game through its node tree. Lookups by name or text walk
 * that tree and count only nodes in sight, and taps go through the engine at a control's visible
 * centre. Game time moves only where a method runs the engine, so the opening of a scene and a tap
 * each play on for a moment before they return.
 */
#include "support/game/ScreenTest.hpp"

#include "Engine/Host/OffscreenHost.hpp"
#include "GameUi/Window.hpp"

#include <algorithm>
#include <cstdlib>

namespace orbivane {
namespace {

constexpr Millis buttonRest = 350ms;

// Set last, so that a fixture's own options cannot switch the interface off.
TestGameOptions withInterface(TestGameOptions options) {
    options.hasInterface = true;
    return options;
}

} // namespace

ScreenTest::ScreenTest(TestGameOptions options) : GameTest(withInterface(std::move(options))) {
    // A phone shows its interface only after half a second.
    if (platform_android())
        run(600ms);
}

gameui::Screen& ScreenTest::onBlankScene() {
    gameui::GameInterface::current().screens().add<gameui::Scene>(blankScene);
    gameui::showView(blankScene, {}, 0ms);
    // Lets the new view settle before findScreen() looks it up, because its result is dereferenced
    // at once.
    run(100ms);
    return *gameui::findScreen(blankScene);
}

Node* ScreenTest::shown(const std::string& name) {
    Node* found = nullptr;
    // A later match replaces an earlier one, so of several nodes with the same name the last one
    // walked wins.
    engine().root().walk([&](Node& node) {
        if (node.name == name && node.isInSight())
            found = &node;
    });
    return found;
}

Bounds ScreenTest::placeOf(const std::string& window) {
    const auto* found = dynamic_cast<const gameui::Window*>(shown(window));
    EXPECT_NE(found, nullptr) << "no window named " << window << " can be seen";
    // The expectation does not end the method, so empty bounds stand in for a window that was not
    // found.
    return found ? plateOf(*found) : Bounds();
}

Bounds ScreenTest::plateOf(const gameui::Window& window) {
    const Bounds frame = window.frame();
    const Vec2 topLeft = window.toStage({frame.left, frame.top});
    const Vec2 bottomRight = window.toStage({frame.right, frame.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ScreenTest::tap(const std::string& name) {
    const Node* control = shown(name);
    ASSERT_NE(control, nullptr) << "nothing named " << name << " can be seen";
    engine().tap(control->visibleBounds()->center());
    run(buttonRest);
}

std::vector<std::string> ScreenTest::texts() {
    std::vector<std::string> found;
    engine().root().walk([&](Node& node) {
        const auto* text = dynamic_cast<engine::Text*>(&node);
        if (text && !text->text().empty() && text->isInSight())
            found.push_back(text->text());
    });
    return found;
}

bool ScreenTest::shows(const std::string& text) {
    return std::ranges::count(texts(), text) > 0;
}

void ScreenTest::shot(const std::string& name) {
    if (const char* folder = std::getenv("ORBIVANE_SHOTS"))
        engine::OffscreenHost().savePng(engine(), std::string(folder) + "/" + name + ".png");
}

} // namespace orbivane
