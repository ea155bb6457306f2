/// A window on a large layer that follows the finger, with more layers behind it in parallax.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::ui {

struct ScrollContainerOptions {
    Parent group = {};
    /// The main layer, which is moved into the container and measured once.
    Parent init = {};
    float x = 0;
    float y = 0;
    float width = 100;
    float height = 100;
    float speed = 1;
    bool disabled = false;
    std::string name = "scroll";
};

class ScrollContainer : public engine::Container {
public:
    explicit ScrollContainer(const ScrollContainerOptions& options);

    /// While set, touches are swallowed and move nothing.
    bool disabled = false;

    /// Moves a layer in, behind the main one. The larger it is, the further it travels.
    void add(Node& layer);

    /// The container follows touches and glides only between these two.
    void addAllListeners();
    void removeAllListeners();

    // The arguments are positions of the main layer, at speed 1
    /// Glides there.
    void scrollTo(float x, float y);
    void scrollBy(float dx, float dy);
    /// Jumps there.
    void moveTo(float x, float y);

private:
    struct Layer {
        Handle<Node> node;
        Vec2 factor;
    };

    bool touch(const Touch& touch);
    void glide(float share);
    void clampOffset();

    Node& _main;
    Vec2 _mainSize;
    Vec2 _dragFactor;
    std::vector<Layer> _layers;
    Vec2 _offset;
    /// The offset at which the current drag began.
    Vec2 _mark;
    engine::Connection _gliding;
};

ScrollContainer& createScrollContainer(const ScrollContainerOptions& options);

} // namespace orbivane::ui
