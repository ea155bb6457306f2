/// Finds the nodes under the finger and hands them its touch.
#pragma once

#include "Engine/Core/Owner.hpp"
#include "Engine/Input/InputEvents.hpp"

#include <vector>

namespace engine {

class Node;

class TouchRouter {
public:
    explicit TouchRouter(Node& root) : _root(root) {}

    /// Any phase but `began` is dropped while no finger is down.
    void deliver(Touch::Phase phase, Vec2 position);
    void deliver(const Wheel& wheel);
    /// Cancels the current touch, if there is one.
    void cancel();

    /// The nodes without children that lie under a point, front to back.
    std::vector<Node*> hitTest(Vec2 point) const;
    /// The touchable or blocking node that a touch here would reach first; null when there is none.
    Node* targetAt(Vec2 point) const;

    bool isDown() const { return _isDown; }
    Node* focus() const { return _focus.get(); }
    void setFocus(Node* node);

private:
    static void collectHits(Node& node, Vec2 inParent, std::vector<Node*>& hits);
    std::vector<Node*> route(Vec2 point) const;
    static bool offer(Node& node, const Touch& touch);

    Node& _root;
    Handle<Node> _focus;
    Vec2 _start;
    Vec2 _last;
    bool _isDown = false;
    bool _isFocused = false; ///< Stays set when the focused node is removed.
};

} // namespace engine
