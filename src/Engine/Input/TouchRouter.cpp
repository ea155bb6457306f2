#include "Engine/Input/TouchRouter.hpp"

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Display/Group.hpp"

#include <algorithm>

namespace engine {
namespace {

bool isClippedAway(const Node& node, Vec2 point) {
    if (const auto clip = node.clipBounds(); clip && !clip->contains(point))
        return true;
    const Mask* mask = node.mask();
    return mask != nullptr && !mask->bounds().contains(mask->transform().inverted().apply(point));
}

} // namespace

void TouchRouter::collectHits(Node& node, Vec2 inParent, std::vector<Node*>& hits) {
    // What waits unseen for its pictures takes no touch from what is seen below it.
    if (((!node.isVisible || node.alpha <= 0) && !node.isHitTestable) || node._waitsForPictures)
        return;
    const Vec2 point = node.transform().inverted().apply(inParent);
    if (isClippedAway(node, point))
        return;
    if (const Group* group = node.asGroup())
        for (std::size_t index = group->childCount(); index-- > 0;)
            collectHits(group->child(index), point, hits);
    if (node.covers(point))
        hits.push_back(&node);
}

std::vector<Node*> TouchRouter::hitTest(Vec2 point) const {
    std::vector<Node*> hits;
    collectHits(_root, point, hits);
    return hits;
}

std::vector<Node*> TouchRouter::route(Vec2 point) const {
    // A group hears of a touch after all of its children that were hit, so that a picture lying
    // over a button does not give the touch to the window that holds both.
    const std::vector<Node*> hits = hitTest(point);
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const Node* next = i + 1 < hits.size() ? hits[i + 1] : nullptr;
        for (Node* node = hits[i]; node && !(next && next->isWithin(*node)); node = node->parent())
            nodes.push_back(node);
    }
    return nodes;
}

Node* TouchRouter::targetAt(Vec2 point) const {
    for (Node* node : route(point))
        if (node->isTouchable() || node->blocksTouches)
            return node;
    return nullptr;
}

bool TouchRouter::offer(Node& node, const Touch& touch) {
    // A copy, because the handler may replace itself.
    const Node::TouchHandler handler = node._touchHandler;
    bool isKept = handler != nullptr;
    if (handler)
        runProtected("touch handler", [&] { isKept = handler(touch); });
    return isKept;
}

void TouchRouter::deliver(Touch::Phase phase, Vec2 position) {
    if (phase == Touch::Phase::began) {
        cancel();
        _isDown = true;
        _start = position;
    }
    if (!_isDown)
        return;
    _last = position;
    const Touch touch{phase, position, _start};
    _isDown = !touch.isOver();
    if (_isFocused) {
        // When the node has gone, the rest of its touch goes to nobody.
        if (_focus)
            offer(*_focus, touch);
    } else {
        for (Node* node : route(position)) {
            const bool listens = node->isTouchable() && !node->isRemoved();
            if ((listens && offer(*node, touch)) || node->blocksTouches)
                break;
        }
    }
    if (!_isDown)
        setFocus(nullptr);
}

void TouchRouter::deliver(const Wheel& wheel) {
    for (Node* node : route(wheel.position))
        if (node->takeWheel(wheel) || node->blocksTouches)
            return;
}

void TouchRouter::cancel() {
    deliver(Touch::Phase::cancelled, _last);
}

void TouchRouter::setFocus(Node* node) {
    _focus = _isDown ? node : nullptr;
    _isFocused = _isDown && node != nullptr;
}

} // namespace engine
