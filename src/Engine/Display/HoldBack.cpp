#include "Engine/Display/HoldBack.hpp"

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Display/Group.hpp"

#include <algorithm>

namespace engine {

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
    if (!_isEnabled)
        return;
    node._waitsForPictures = true;
    // A part waits where the painter found it.
    _waiting.push_back(
        {.node = node, .since = _now, .kind = kind, .isReached = kind == Kind::part});
}

void HoldBack::reach(const Node& node) {
    for (Waiting& waiting : _waiting)
        if (waiting.node.get() == &node)
            waiting.isReached = true;
}

bool HoldBack::holdsScreen() const {
    return std::ranges::any_of(_waiting, [](const Waiting& waiting) {
        return waiting.kind == Kind::screen && waiting.node && waiting.node->_waitsForPictures;
    });
}

void HoldBack::update(Millis now) {
    _now = now;
    for (const Waiting& waiting : _waiting)
        if (Node* node = waiting.node.get(); node != nullptr && now - waiting.since >= longest)
            showWithAllAround(*node);
    forgetDone();
}

void HoldBack::finishPaint() {
    // What the painter did not reach, unless it lies inside another part that waits, lies under a
    // hidden group and has nothing to wait for; were it to wait, it would hold the input for
    // nothing. Once it is reached, the window waits for whatever pictures it lacks.
    for (Waiting& waiting : _waiting) {
        Node* node = waiting.node.get();
        if (node != nullptr && !waiting.isReached &&
            !(node->_parent != nullptr && node->_parent->isHeldBack()))
            show(*node);
        waiting.isReached = false;
    }
    forgetDone();
}

void HoldBack::forgetDone() {
    std::erase_if(_waiting, [](const Waiting& waiting) {
        const Node* node = waiting.node.get();
        return node == nullptr || node->isRemoved() || !node->_waitsForPictures;
    });
}

bool HoldBack::keeps() const {
    // What comes after kept input waits behind it, even once no screen waits any more.
    return !_isDelivering && (holdsScreen() || !_input.empty());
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

void HoldBack::showWithAllAround(Node& node) {
    // Those around it wait for its pictures too, and would hide it longer.
    for (Node* around = node._parent; around != nullptr; around = around->_parent)
        if (around->_waitsForPictures)
            show(*around);
    show(node);
}

void HoldBack::show(Node& node) {
    node._waitsForPictures = false;
    markDrawn(node);
}

void HoldBack::markDrawn(Node& node) {
    // What waited long enough is drawn as it is, its parts too, each picture as it comes.
    node._wasDrawn = true;
    if (const Group* group = node.asGroup())
        group->walk([](Node& part) { part._wasDrawn = true; });
}

} // namespace engine
