/*
 * Chases a target node by moving the whole group a little in each frame, so that the target nears
 * its chosen point on the screen. `step` works out one travel for the frame and derives from it
 * the moves of the strips and objects, which gives the parallax. Nodes that have gone are skipped
 * through their handles.
 */
#include "GameViews/Runner/Camera.hpp"

#include "GameModel/Globals.hpp"

namespace orbivane::runner {
namespace {

constexpr engine::Size stripSize{1924, 768};
constexpr float videoZoom = 1.5f;
/// The share of the remaining way that the camera covers in each frame.
constexpr float catchUp = 0.12f;

} // namespace

// The order of adding sets which layer lies over which.
Camera::Camera()
    : Group({.x = centerX, .y = centerY}), _back(add<Group>()), _objects(add<Group>()),
      _front(add<Group>()) {}

WrappedStrip& Camera::insertRepeat(const std::string& image, float factor, bool front) {
    const float zoom = GLOBALS().videoMode ? videoZoom * visibleW() / screenW : 1;
    Group& layer = front ? _front : _back;
    auto& strip = layer.add<WrappedStrip>(
        image, engine::Size{stripSize.width * zoom, stripSize.height * zoom});
    _strips.push_back({strip, factor});
    return strip;
}

Node& Camera::insertObject(Node& object, float factor, float atX, float atY) {
    _objects.insert(object);
    object.moveTo(Vec2{atX, atY} - position());
    _items.push_back({object, factor - 1});
    return object;
}

void Camera::followObject(Node& object, float atX, float atY) {
    _target = object;
    _targetPoint = {atX, atY};
    insert(object);
    object.moveTo(_targetPoint - position());
}

Camera& Camera::run() {
    if (!_following.connected())
        _following = onFrame([this] { step(); });
    return *this;
}

void Camera::stop() {
    _following.disconnect();
}

void Camera::step() {
    if (!_target)
        return;
    // A target seen at x 700 but wanted at 200 gives a travel of 60, and the camera moves 60 to
    // the left.
    const Vec2 travel = (position() + _target->position() - _targetPoint) * catchUp;
    moveTo(position() - travel);
    for (Strip& strip : _strips) {
        if (!strip.image)
            continue;
        strip.travel += strip.factor * travel.x;
        strip.image->shift = strip.travel / strip.image->size.width;
        // Sideways this cancels the camera's own move: the strip stays put while `shift` scrolls
        // its picture, as a share of its width.
        strip.image->moveBy({travel.x, -strip.factor * travel.y});
    }
    // The camera has already moved the item by the full travel. With a factor of 0.5 the weight is
    // -0.5, which gives half of it back.
    for (const Item& item : _items)
        if (item.node)
            item.node->moveBy(travel * -item.weight);
}

} // namespace orbivane::runner
