/// The parts of the stage that wait unseen until their pictures are on the graphics device, so
/// that a screen that opens appears whole while the one below goes on moving; and the input that
/// waits with them.
#pragma once

#include "Engine/Core/Owner.hpp"
#include "Engine/Core/Time.hpp"

#include <vector>

namespace engine {

class Node;

class HoldBack {
public:
    /// A part is shown after this long whatever it still lacks; the window then waits for the
    /// rest.
    static constexpr Millis longest{1000};

    /// Only a host that paints at every step and sends pictures ahead lets parts wait: without
    /// one nothing would ever show them. Turning it off shows them all.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _isEnabled; }

    /// What waits: a screen that opens, which keeps the input meanwhile; or a part of a screen
    /// that the painter finds short of pictures the first time that it is drawn.
    enum class Kind { screen, part };

    /// Hides the node, with its transitions and frame listeners standing still, until the painter
    /// finds its pictures on the device.
    void add(Node& node, Kind kind);
    /// Shows those that have waited `longest`, and forgets those that are shown or gone.
    void update(Millis now);
    bool any() const { return !_waiting.empty(); }
    bool holdsScreen() const;

    /// Whether a touch, key or text must wait: while a screen waits, and after it, until what was
    /// kept before is delivered, so that a finger that lifts just as the screen shows comes after
    /// its landing.
    bool keepsInput() const { return holdsScreen() || (!_input.empty() && !_isDelivering); }
    /// Keeps a touch, key or text that came while a part waits, in the order that they came.
    void keep(Callback input) { _input.push_back(std::move(input)); }
    /// Delivers what was kept, once no screen waits any more.
    void deliverKept();

private:
    struct Waiting {
        Handle<Node> node;
        Millis since;
        Kind kind = Kind::part;
    };

    static void show(Node& node);
    static void markDrawn(Node& node);

    std::vector<Waiting> _waiting;
    std::vector<Callback> _input;
    Millis _now = {}; ///< As of the last update.
    bool _isEnabled = false;
    bool _isDelivering = false;
};

} // namespace engine
