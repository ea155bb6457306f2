/// A group that follows one node, and scrolls its strips and objects past it in parallax.
#pragma once

#include "GameViews/Runner/WrappedStrip.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::runner {

/// Screen points are those of the camera's parent. It starts at the screen's centre, stopped.
class Camera : public Group {
public:
    Camera();

    /// Adds a picture that wraps round sideways, behind or in front of the objects. Sideways it
    /// travels `factor` times as far as the world, and up or down 1 + `factor` times.
    WrappedStrip& insertRepeat(const std::string& image, float factor, bool front = false);
    /// Moves a node in, to a screen point. It travels `factor` times as far as the world.
    Node& insertObject(Node& object, float factor, float atX, float atY);
    /// Moves a node in, on top, and keeps it at a screen point. Two cameras may follow one node:
    /// it is drawn in the one that was told last.
    void followObject(Node& object, float atX, float atY);

    // Neither does anything a second time
    Camera& run();
    void stop();

private:
    struct Strip {
        Handle<WrappedStrip> image;
        float factor = 0;
        float travel = 0;
    };
    struct Item {
        Handle<Node> node;
        float weight = 0;
    };

    void step();

    Group& _back;
    Group& _objects;
    Group& _front;
    std::vector<Strip> _strips;
    std::vector<Item> _items;
    Handle<Node> _target;
    Vec2 _targetPoint;
    engine::Connection _following;
};

} // namespace orbivane::runner
