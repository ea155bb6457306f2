#include "Engine/Display/HoldBack.hpp"

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Display/Group.hpp"
#include "Engine/Engine.hpp"

#include <algorithm>

namespace engine {
namespace {

/// Whether the painter comes to the node: it lies on the stage, with no group above it hidden,
/// faded out or shrunk to nothing.
bool isReached(const Node& node) {
    const Node* top = &node;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->isVisible || above->alpha <= 0 || above->xScale == 0 || above->yScale == 0)
            return false;
        top = above;
    }
    return top == &Engine::current().root();
}

} // namespace

void HoldBack::setEnabled(bool enabled) {
    _isEnabled = enabled;
    if (enabled)
        return;
    for (const Waiting& waiting : _waiting)
        if (Node* node = waiting.node.get())
            show(*node);
    _waiting.clear();
}

void HoldBack::add(Node& node, Kind kind) {
    // What the painter does not come to would wait its whole second, keeping the input; it waits
    // instead, if need be, the first time that it is drawn.
    if (!_isEnabled || !isReached(node))
        return;
    node._waitsForPictures = true;
    _waiting.push_back({node, _now, kind});
}

bool HoldBack::holdsScreen() const {
    return std::ranges::any_of(_waiting, [](const Waiting& waiting) {
        return waiting.kind == Kind::screen && waiting.node && waiting.node->_waitsForPictures;
    });
}

void HoldBack::update(Millis now) {
    _now = now;
    std::erase_if(_waiting, [&](const Waiting& waiting) {
        Node* node = waiting.node.get();
        if (node != nullptr && now - waiting.since >= longest)
            show(*node);
        return node == nullptr || node->isRemoved() || !node->_waitsForPictures;
    });
}

void HoldBack::deliverKept() {
    // A kept input may open a screen that waits in turn, which keeps what follows it.
    _isDelivering = true;
    while (!_input.empty() && !holdsScreen()) {
        const Callback input = std::move(_input.front());
        _input.erase(_input.begin());
        runProtected("kept input", input);
    }
    _isDelivering = false;
}

void HoldBack::show(Node& node) {
    node._waitsForPictures = false;
    markDrawn(node);
}

void HoldBack::markDrawn(Node& node) {
    // What waited long enough is drawn as it is, its parts too, each picture as it comes.
    node._wasDrawn = true;
    if (Group* group = node.asGroup())
        for (Node* child : group->children())
            markDrawn(*child);
}

} // namespace engine
