/*
 * Carries out what display nodes share: leaving the tree, finding their place on the stage,
 * visibility, taps and focus. Questions of place and visibility climb the _parent chain, while
 * removal runs down through the children. Focus, transitions, keys and frames are passed on to
 * Engine::current(), so those calls need a current engine.
 */
#include "Engine/Display/Node.hpp"

#include "Engine/Engine.hpp"

namespace engine {

Bounds Mask::bounds() const {
    return Bounds::centered({float(texture->width), float(texture->height)});
}

Node::Node() = default;
Node::~Node() = default;

void Node::remove() {
    // The engine's list takes ownership before retire() runs, so the node outlives this call. A
    // node without a parent is only retired and stays with its owner.
    if (_parent)
        Engine::current()._removed.push_back(_parent->detach(*this));
    retire();
}

void Node::retire() {
    // The flag is set before anything else, so a nested call from the steps below returns here.
    if (std::exchange(_isRemoved, true))
        return;
    endLifetime();
    if (const Group* group = asGroup())
        for (Node* child : group->children())
            child->retire();
    didRemove();
}

void Node::toFront() {
    if (_parent)
        _parent->insert(*this);
}

void Node::toBack() {
    if (_parent)
        _parent->insert(0, *this);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->isWithin(ancestor));
}

Transform Node::transform() const {
    Transform placed = Transform::of(position(), rotation, {xScale, yScale});
    // The pivot has to land on the position. At position (100, 50), scale 2, no rotation and pivot
    // (10, 0), the origin goes to (80, 50), which puts the pivot, 20 further right, at (100, 50).
    const Vec2 origin = placed.apply(pivot() * -1);
    placed.tx = origin.x;
    placed.ty = origin.y;
    return placed;
}

Transform Node::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

bool Node::isShown() const {
    if (!isVisible || alpha <= 0 || _waitsForPictures)
        return false;
    // A tree whose top is not the engine's root is not on the stage.
    return _parent ? _parent->isShown() : this == &Engine::current().root();
}

std::optional<Bounds> Node::visibleBounds() const {
    if (!isShown())
        return std::nullopt;
    Bounds seen = stageBounds().intersected(Engine::current().screen());
    // Starts with the node itself, so its own clip box and mask count too. A mask counts by its
    // whole box, black parts included.
    for (const Node* node = this; node; node = node->_parent) {
        if (const auto clip = node->clipBounds())
            seen = seen.intersected(node->stageTransform().apply(*clip));
        if (const Mask* mask = node->mask())
            seen = seen.intersected(
                (node->stageTransform() * mask->transform()).apply(mask->bounds()));
    }
    return seen.hasArea() ? std::optional(seen) : std::nullopt;
}

Mask& Node::setMask(const std::string& path, float scale) {
    _mask = std::make_unique<Mask>(
        Mask{.texture = Engine::current().textures().get(path), .scale = {scale, scale}});
    return *_mask;
}

void Node::onTap(Callback action) {
    // Wrapped in a lambda, an empty action would still count as a handler and keep the node
    // touchable.
    if (!action)
        return onTouch(nullptr);
    onTapAt([action = std::move(action)](Vec2) { action(); });
}

void Node::onTapAt(std::function<void(Vec2)> action) {
    if (!action)
        return onTouch(nullptr);
    onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.began())
            takeFocus();
        if (!hasFocus())
            return false;
        // Once an ancestor takes the drag it has the focus, so no tap follows here; if none does,
        // a release inside still acts.
        if (touch.moved() && touch.isDrag())
            handOverTouch(touch);
        else if (touch.ended() && stageBounds().contains(touch.position))
            action(touch.position);
        return true;
    });
}

void Node::takeFocus() {
    Engine::current().touches().setFocus(this);
}

void Node::releaseFocus() {
    if (hasFocus())
        Engine::current().touches().setFocus(nullptr);
}

bool Node::hasFocus() const {
    return Engine::current().touches().focus() == this;
}

bool Node::handOverTouch(const Touch& touch) {
    for (Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor->takeOverTouch(touch)) {
            ancestor->takeFocus();
            return true;
        }
    return false;
}

bool Node::isHeldBack() const {
    if (!Engine::current().holdBack().any())
        return false;
    for (const Node* node = this; node; node = node->_parent)
        if (node->_waitsForPictures)
            return true;
    return false;
}

Connection Node::onFrame(Callback listener) {
    return Engine::current().frame.connect(*this, [this, listener = std::move(listener)] {
        // Tested at each call, so the listener stays connected and goes on once nothing holds the
        // node back.
        if (!isHeldBack())
            runProtected("frame listener", listener);
    });
}

Connection Node::onKey(std::function<bool(const Key&)> listener) {
    return Engine::current().onKey(*this, std::move(listener));
}

Transition Node::animate(Tween tween) {
    return Engine::current().transitions().start(*this, std::move(tween));
}

Transition Node::animateFrom(Tween tween) {
    return Engine::current().transitions().startFrom(*this, std::move(tween));
}

void Node::cancelAnimations() {
    Engine::current().transitions().cancel(*this);
}

void Node::cancelAnimations(const std::string& tag) {
    Engine::current().transitions().cancel(*this, tag);
}

bool Node::isAnimating() const {
    return Engine::current().transitions().anyOn(*this);
}

// A node without an extent is not hit; otherwise its whole box counts, see-through corners
// included.
bool Node::covers(Vec2 point) const {
    const auto box = extent();
    return box && box->contains(point);
}

} // namespace engine
