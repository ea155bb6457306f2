/// What a player sees on the screen at this moment: the texts, and the controls within reach.
#pragma once

#include "Engine/Core/Random.hpp"
#include "Engine/Widgets/ScrollView.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace orbivane::drive {

struct Control {
    std::string name;
    /// The texts shown inside it, one on a line.
    std::string caption;
    /// A point at which a touch reaches it.
    engine::Vec2 point;
};

/// In drawing order, without scroll views; none while the scene changes.
std::vector<Control> controlsInReach(const std::string& name = "*");

/// One of `controlsInReach()`, each as likely as another, found for a fraction of the cost of
/// finding them all: most are covered by a window, and each costs many tries of a touch.
std::optional<Control> anyControlInReach(engine::Random& dice);

/// Those of that name (`*` stands for anything); failing that, those with a line of that caption;
/// failing that, those whose caption holds it. Captions are compared without regard to case.
std::vector<Control> findControls(const std::string& wanted);

/// The middle of the frontmost node of that name that is in sight, control or not.
std::optional<engine::Vec2> findPlace(const std::string& name);

std::vector<const engine::Text*> textsInSight();
bool showsText(const std::string& part);

/// What is wrong with it as a button's caption: nearer to the edge of the button's face than the
/// caption's margin, or squeezed too far to keep off it; empty for anything else.
std::string_view captionFault(const engine::Text& text);
/// Why the text does not fit its box, its button or the screen; empty when it does.
std::string describeMisfit(const engine::Text& text);

/// What hides part of a text or a control in sight, one on a line; empty when nothing.
std::string describeCoverings();

struct Scroller {
    engine::Handle<engine::ScrollView> view;
    engine::Vec2 point;
};

/// The scroll views that can move and that a touch or the wheel would reach.
std::vector<Scroller> scrollViewsInReach();

} // namespace orbivane::drive
