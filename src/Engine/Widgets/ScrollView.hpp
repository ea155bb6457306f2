/// A box whose content can be dragged, flung and wheeled along one axis.
#pragma once

#include "Engine/Display/Group.hpp"

namespace engine {

class Rectangle;

enum class Axis { vertical, horizontal };

struct ScrollViewOptions {
    float x = 0;
    float y = 0;
    float width = 100;
    float height = 100;
    Vec2 anchor = anchors::center;
    Axis axis = Axis::vertical;
    bool showsScrollBar = false;
    std::string name = {};
};

/// A vertical scroll view that fills the box.
ScrollViewOptions scrollOver(const Bounds& box, bool showsScrollBar = true, std::string name = {});

class ScrollView : public Container {
public:
    using Options = ScrollViewOptions;

    explicit ScrollView(const ScrollViewOptions& options);

    /// Holds what scrolls. Its origin is the box's top left while nothing is scrolled.
    Group& content() const { return _content; }
    Axis axis() const { return _axis; }

    /// A locked view does not follow the player; `scrollTo` still moves it.
    bool isLocked = false;

    /// The content's length along the axis. Until it is set, that of the content's bounds.
    void setScrollLength(float length) { _length = length; }

    /// How far the content is scrolled, from 0 to `maxOffset`; beyond only while it is pulled.
    float offset() const { return -along(_content.position()); }
    float maxOffset() const;
    /// Limited to what can be scrolled.
    void scrollTo(float offset, Millis time = {});

    /// The offset changed.
    Signal<> scrolled;

    bool takeOverTouch(const Touch& touch) override;
    bool takeWheel(const Wheel& wheel) override;

private:
    float along(Vec2 vector) const { return _axis == Axis::vertical ? vector.y : vector.x; }
    float viewLength() const { return along({size.width, size.height}); }
    bool canScroll() const { return !isLocked && maxOffset() > 0; }

    void setOffset(float offset);
    void grab(const Touch& touch);
    bool followTouch(const Touch& touch);
    void step();
    void coast();
    void placeBar();

    Axis _axis;
    Group& _content;
    Rectangle* _bar = nullptr;
    std::optional<float> _length;
    Transition _glide;

    /// The offset plus the finger's place, when the finger took hold.
    std::optional<float> _grip;
    /// Points in a step.
    float _speed = 0;
    float _lastOffset = 0;
    bool _isCoasting = false;
};

} // namespace engine
