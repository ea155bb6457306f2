/// Runs all transitions. Start them through `Node::animate` and `Node::animateFrom`.
#pragma once

#include "Engine/Motion/Tween.hpp"

#include <vector>

namespace engine {

class Node;

class Transitions {
public:
    Transition start(Node& node, Tween tween);
    Transition startFrom(Node& node, Tween tween);

    /// Those of one node; with a tag, only those that carry it.
    void cancel(const Node& node, const std::optional<std::string>& tag = {});
    /// Those of any node that carry the tag.
    void cancel(const std::string& tag);

    /// An exception in a callback is reported to the diagnostics and stops nothing.
    void step(Millis elapsed);

    std::size_t count() const;
    bool anyOn(const Node& node) const;
    /// Whether any is running that will end by itself.
    bool anyFinitePending() const;

private:
    std::vector<std::shared_ptr<RunningTween>> _running;
};

} // namespace engine
