/// The description of a timed change of a node, and the handle of a running one.
#pragma once

#include "Engine/Core/Time.hpp"
#include "Engine/Display/Color.hpp"
#include "Engine/Display/Geometry.hpp"
#include "Engine/Motion/Easing.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Only what is named changes. Start values are read when the delay is over.
struct Tween {
    static constexpr int endless = -1;

    struct EffectValue {
        std::string parameter = {};
        float value = 0;
    };

    Millis time = Millis(500);
    Millis delay = {};

    std::optional<float> x = {};
    std::optional<float> y = {};
    std::optional<float> scale = {}; ///< Both axes.
    std::optional<float> xScale = {};
    std::optional<float> yScale = {};
    std::optional<float> rotation = {};
    std::optional<float> alpha = {};

    // Of shapes only, but a container also has a size, and a text a colour.
    std::optional<float> width = {};
    std::optional<float> height = {};
    std::optional<Color> color = {};
    std::optional<Quad> corners = {};
    std::optional<EffectValue> effect = {};

    Easing easing = Easing::linear;
    bool isRelative = false; ///< The numbers are added to the start values.
    int iterations = 1;      ///< Each one starts again from the start values.
    std::string tag = {};

    std::function<void()> onStart = {};
    /// Moves anything else: called at each step with the eased share of the way, 1 at the end.
    std::function<void(float)> onUpdate = {};
    std::function<void()> onRepeat = {};
    std::function<void()> onComplete = {};
};

struct RunningTween;

/// A weak handle of a transition. Dropping it changes nothing; using it after the end is harmless.
class Transition {
public:
    Transition() = default;
    explicit Transition(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    /// Leaves the node as it is now; `onComplete` is not called.
    void cancel();
    void pause();
    void resume();
    bool isActive() const;

private:
    std::weak_ptr<RunningTween> _tween;
};

} // namespace engine
