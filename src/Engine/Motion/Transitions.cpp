/*
 * Turns each tween into tracks, pointers to the numbers it moves, and carries those along at every
 * step. Starting a tween appends a shared record to the list, and the `Transition` handed back
 * refers to that record. Cancelling, pausing and resuming only set flags on it; `step` reads them,
 * advances what may move and then drops what is over. The track pointers lead into the node
 * itself, so they are followed only while the record's handle still finds the node.
 */
#include "Engine/Motion/Transitions.hpp"

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Display.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Twelve steps make 200 ms, whatever the rounding of their sum.
constexpr Millis tolerance{1e-6};

/// One number on its way. Without a field it is the tween's effect parameter.
struct Track {
    float* field = nullptr;
    float goal = 0; ///< As the tween names it.
    float from = 0;
    float to = 0;
};

Shape& asShape(Node& node) {
    auto* shape = dynamic_cast<Shape*>(&node);
    if (!shape)
        throw std::invalid_argument("only a shape has a size, corners or an effect to animate");
    return *shape;
}

Color& colorOf(Node& node) {
    auto* text = dynamic_cast<Text*>(&node);
    return text ? text->color : asShape(node).color;
}

// Throws before anything is queued, so a tween that does not suit its node leaves the running list
// as it was.
std::vector<Track> tracksOf(Node& node, const Tween& tween) {
    std::vector<Track> tracks;
    const auto follow = [&](float& field, std::optional<float> goal) {
        if (goal)
            tracks.push_back({&field, *goal});
    };
    follow(node.x, tween.x);
    follow(node.y, tween.y);
    // An axis with its own scale ignores the common one: `scale` 2 with `xScale` 3 gives 3 across
    // and 2 down.
    follow(node.xScale, tween.xScale ? tween.xScale : tween.scale);
    follow(node.yScale, tween.yScale ? tween.yScale : tween.scale);
    follow(node.rotation, tween.rotation);
    follow(node.alpha, tween.alpha);
    if (tween.width || tween.height) {
        auto* container = dynamic_cast<Container*>(&node);
        Size& size = container ? container->size : asShape(node).size;
        follow(size.width, tween.width);
        follow(size.height, tween.height);
    }
    if (tween.color)
        for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            follow(colorOf(node).*channel, (*tween.color).*channel);
    for (std::size_t i = 0; tween.corners && i < tween.corners->size(); ++i) {
        follow(asShape(node).corners[i].x, (*tween.corners)[i].x);
        follow(asShape(node).corners[i].y, (*tween.corners)[i].y);
    }
    if (tween.effect) {
        // `asShape` also proves the cast in `RunningTween::effect`, which is unchecked.
        if (!asShape(node).effect())
            throw std::invalid_argument("the shape has no effect to animate");
        tracks.push_back({nullptr, tween.effect->value});
    }
    return tracks;
}

} // namespace

struct RunningTween {
    Handle<Node> node;
    Tween tween;
    std::vector<Track> tracks;
    // Starts below zero by the delay: with 100 ms it counts from -100, and nothing moves until it
    // reaches 0.
    Millis elapsed = -tween.delay; ///< Within the present iteration.
    int iterationsDone = 0;
    // Set early by `startFrom`, so that `advance` does not read the ends again and undo the swap.
    bool knowsEnds = false;
    bool hasStarted = false;
    bool isPaused = false;
    bool isOver = false;

    bool isActive() const { return !isOver && node; }
    bool isEndless() const { return tween.iterations <= 0; }

    /// The shape may have been given another effect, or none, since the start.
    Effect* effect() const { return static_cast<Shape&>(*node).effect(); }

    // Reads the start values from the node as it is now. A relative goal of 5 on a field at 20
    // runs from 20 to 25.
    void findEnds() {
        knowsEnds = true;
        for (Track& track : tracks) {
            track.from = track.field ? *track.field
                         : effect()  ? effect()->get(tween.effect->parameter)
                                     : 0;
            track.to = track.goal + (tween.isRelative ? track.from : 0);
        }
    }

    void show(float share) {
        for (const Track& track : tracks) {
            const float value = std::lerp(track.from, track.to, share);
            if (track.field)
                *track.field = value;
            else if (effect())
                effect()->set(tween.effect->parameter, value);
        }
    }

    // Ends at most one iteration per call. With a time of 100, an elapsed 90 and a span of 16 make
    // 106: the iteration ends, 6 is kept, and a repeating tween shows the share 0.06 of the next
    // one.
    void advance(Millis span) {
        elapsed += span;
        if (elapsed < -tolerance)
            return;
        if (!std::exchange(hasStarted, true))
            runProtected("transition", tween.onStart);
        // `onStart` may have cancelled the tween or removed the node that the tracks point into.
        if (!isActive())
            return;
        if (!knowsEnds)
            findEnds();

        const bool endsIteration = elapsed >= tween.time - tolerance;
        // The count is at least 1 once compared, so zero or negative iterations never match and
        // the tween repeats.
        const bool isLast = endsIteration && ++iterationsDone == tween.iterations;
        // What is left of the step goes to the next iteration, so that a loop keeps its pace.
        if (endsIteration)
            elapsed = std::min(elapsed - tween.time, tween.time);
        // The last iteration lands exactly on its end instead of showing the leftover time, and a
        // tween without duration never divides by zero.
        const bool isAtEnd = isLast || tween.time <= Millis();
        const float share =
            ease(tween.easing, isAtEnd ? 1 : float(std::max(0.0, elapsed / tween.time)));
        show(share);
        if (tween.onUpdate)
            runProtected("transition", [&] { tween.onUpdate(share); });
        if (!endsIteration || !isActive())
            return;
        // Set before the callback, so that `onComplete` already finds this transition inactive.
        isOver = isLast;
        runProtected("transition", isLast ? tween.onComplete : tween.onRepeat);
    }
};

void Transition::cancel() {
    if (const auto tween = _tween.lock())
        tween->isOver = true;
}

void Transition::pause() {
    if (const auto tween = _tween.lock())
        tween->isPaused = true;
}

void Transition::resume() {
    if (const auto tween = _tween.lock())
        tween->isPaused = false;
}

bool Transition::isActive() const {
    const auto tween = _tween.lock();
    return tween && tween->isActive();
}

Transition Transitions::start(Node& node, Tween tween) {
    // Must come before the tween is moved from.
    std::vector<Track> tracks = tracksOf(node, tween);
    _running.push_back(
        std::make_shared<RunningTween>(RunningTween{node, std::move(tween), std::move(tracks)}));
    return Transition(_running.back());
}

// Runs from the named values to the present ones: a field at 20 with goal 100 jumps to 100 at
// once, even when a delay follows, and then returns to 20.
Transition Transitions::startFrom(Node& node, Tween tween) {
    Transition transition = start(node, std::move(tween));
    RunningTween& running = *_running.back();
    if (running.isActive()) {
        running.findEnds();
        for (Track& track : running.tracks)
            std::swap(track.from, track.to);
        running.show(0);
    }
    return transition;
}

// Only marks, so callbacks may call it while `step` is walking the list.
void Transitions::cancel(const Node& node, const std::optional<std::string>& tag) {
    for (const auto& running : _running)
        if (running->node.get() == &node && (!tag || running->tween.tag == *tag))
            running->isOver = true;
}

void Transitions::cancel(const std::string& tag) {
    for (const auto& running : _running)
        if (running->tween.tag == tag)
            running->isOver = true;
}

void Transitions::step(Millis elapsed) {
    // Walks a copy, because a callback may start transitions and grow the list; those first move
    // at the next step.
    for (const auto& running : std::vector(_running))
        if (running->isActive() && !running->isPaused && !running->node->isHeldBack())
            runProtected("transition", [&] { running->advance(elapsed); });
    // Dropped outside the list: what their callbacks hold may start or cancel others as it goes.
    const auto before = _running;
    std::erase_if(_running, [](const auto& running) { return !running->isActive(); });
}

std::size_t Transitions::count() const {
    return std::size_t(std::ranges::count_if(_running, &RunningTween::isActive));
}

bool Transitions::anyOn(const Node& node) const {
    return std::ranges::any_of(_running, [&](const auto& running) {
        return running->isActive() && running->node.get() == &node;
    });
}

// Paused and endless transitions do not count; one still in its delay does.
bool Transitions::anyFinitePending() const {
    return std::ranges::any_of(_running, [](const auto& running) {
        return running->isActive() && !running->isPaused && !running->isEndless();
    });
}

} // namespace engine
