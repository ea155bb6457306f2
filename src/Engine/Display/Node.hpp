/// Anything in the display tree: it has a place, can be touched and animated, and owns what is
/// started for it.
#pragma once

#include "Engine/Core/Signal.hpp"
#include "Engine/Display/Color.hpp"
#include "Engine/Display/Geometry.hpp"
#include "Engine/Input/InputEvents.hpp"
#include "Engine/Motion/Tween.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Group;
class Painter;
struct Texture;

/// A picture that shows its node where it is white and hides it where it is black, transparent or
/// absent. It is centred on the node's origin, turns with it, and each of its pixels covers one
/// point at scale 1.
struct Mask {
    std::shared_ptr<const Texture> texture = {};
    Vec2 position = {};
    Vec2 scale = {1, 1};
    float rotation = 0;

    Transform transform() const { return Transform::of(position, rotation, scale); }
    Bounds bounds() const;
};

class Node : public Owner {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    float x = 0;
    float y = 0;
    float xScale = 1; ///< Negative mirrors.
    float yScale = 1;
    float rotation = 0; ///< Degrees, clockwise.
    float alpha = 1;
    Vec2 anchor = anchors::center;
    /// A node left at `normal` takes the blend of its group.
    Blend blend = Blend::normal;
    bool isVisible = true;
    /// Stands for a thing that the player looks at, as a portrait, an item's card or a reward's
    /// icon does, unlike a backdrop, a frame or an ornament: what comes over the screen by itself,
    /// as an announcement does, keeps clear of it.
    bool showsAThing = false;
    /// A picture of a thing that stays while the player answers, as a dialog's portrait of the
    /// speaker: where nothing else is free, the answer to the player's tap may stand over it.
    bool givesWayToAnswers = false;
    /// Draws a frame along the edges of its box, as a window, a dialog's panel or a plate under a
    /// line of words does: what comes over the screen by itself, as an announcement, lies wholly
    /// inside that frame or wholly outside it, never across its edge.
    bool isFramed = false;
    /// A control that is the face of the whole group that holds it, as a card that takes a tap
    /// anywhere on it: what else the group draws, its picture, title and buttons, is part of the
    /// card and lies on it by design.
    bool isCardFace = false;
    /// What scripted tests call this node.
    std::string name;

    // Placing

    Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 point) { x = point.x, y = point.y; }
    void moveBy(Vec2 offset) { moveTo(position() + offset); }
    void setScale(float scale) { xScale = yScale = scale; }

    // The tree

    Group* parent() const { return _parent; }
    /// Takes the node off the screen and out of hit tests, and ends its timers, transitions and
    /// listeners and those of its children. It is destroyed when the step ends, so a handler may
    /// remove its own node and go on. A second call does nothing.
    void remove();
    bool isRemoved() const { return _isRemoved; }
    void toFront();
    void toBack();
    /// Whether this is `ancestor` or lies somewhere in it.
    bool isWithin(const Node& ancestor) const;
    /// This node if it is a group, else null.
    virtual Group* asGroup() { return nullptr; }
    // One override serves both; asking changes nothing.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    const Group* asGroup() const { return const_cast<Node*>(this)->asGroup(); }

    // Measuring. Hidden children count towards a group's bounds.

    /// In the node's own coordinates, so before its scale and rotation.
    Bounds localBounds() const { return extent().value_or(Bounds{}); }
    float width() const { return localBounds().width(); }
    float height() const { return localBounds().height(); }
    /// In the parent's coordinates, so scaled and turned.
    Bounds bounds() const { return transform().apply(localBounds()); }
    Bounds stageBounds() const { return stageTransform().apply(localBounds()); }

    /// From the node's own coordinates to the parent's.
    Transform transform() const;
    Transform stageTransform() const;
    Vec2 toStage(Vec2 local = {}) const { return stageTransform().apply(local); }
    Vec2 toLocal(Vec2 onStage) const { return stageTransform().inverted().apply(onStage); }

    /// On the stage, with neither itself nor a group above it hidden, fully faded or held back.
    bool isShown() const;
    /// Whether it, or a group above it, waits unseen for its pictures (see `HoldBack`). Meanwhile
    /// its transitions and frame listeners stand still.
    bool isHeldBack() const;
    /// The part of `stageBounds` that is on the screen and not clipped away; none unless shown.
    std::optional<Bounds> visibleBounds() const;
    bool isInSight() const { return visibleBounds().has_value(); }

    // Masks

    /// Answers the mask, to be moved or scaled. A missing picture is reported and masks nothing.
    Mask& setMask(const std::string& path, float scale = 1);
    void clearMask() { _mask.reset(); }
    Mask* mask() const { return _mask && _mask->texture ? _mask.get() : nullptr; }

    // Touch. A touch goes to each node under the finger, front to back, each group after its
    // children, until a handler answers true. A node with the focus gets all of it, alone.

    using TouchHandler = std::function<bool(const Touch&)>;

    /// Replaces the node's one touch handler; null takes it away.
    void onTouch(TouchHandler handler) { _touchHandler = std::move(handler); }
    /// Sets a touch handler that acts on a release inside and hands drags to a scrolling ancestor.
    void onTap(Callback action);
    /// As `onTap`, for an action that wants to know where on the stage the release was.
    void onTapAt(std::function<void(Vec2)> action);
    /// False passes the handler over, as if there were none.
    bool isTouchEnabled = true;
    /// Keeps every touch that reaches this node from what lies below, as a modal window does.
    bool blocksTouches = false;
    /// Can be hit even while hidden or fully faded.
    bool isHitTestable = false;
    bool isTouchable() const { return _touchHandler && isTouchEnabled; }

    /// Keeps the current touch until it ends.
    void takeFocus();
    void releaseFocus();
    bool hasFocus() const;
    /// Gives the focus to the nearest ancestor that takes the touch over; false when none does.
    bool handOverTouch(const Touch& touch);

    // Listeners, which end with the node

    /// Called at every step, 60 times a second.
    Connection onFrame(Callback listener);
    /// The newest listener hears a key first, and keeps it from the others by answering true.
    Connection onKey(std::function<bool(const Key&)> listener);

    // Transitions

    Transition animate(Tween tween);
    /// Jumps to the tween's values at once and runs back to the present ones.
    Transition animateFrom(Tween tween);
    void cancelAnimations();
    void cancelAnimations(const std::string& tag);
    bool isAnimating() const;

    // For kinds of node

    /// The box of what the node draws, in its own coordinates; none when it is empty.
    virtual std::optional<Bounds> extent() const { return std::nullopt; }
    /// Draws in the node's own coordinates. Never called for a hidden node or without a renderer.
    virtual void draw(Painter&) {}
    /// Whether a finger at this point of its own coordinates is on the node.
    virtual bool covers(Vec2 point) const;
    /// How much of what lies below it the node hides at this point of its own coordinates, from 0
    /// to 1, by what it draws itself, before its own alpha and its groups'. Nothing by default.
    virtual float opacityAt(Vec2) const { return 0; }
    /// The box outside which nothing of the node is drawn or hit, if it has one.
    virtual std::optional<Bounds> clipBounds() const { return std::nullopt; }
    /// Offers a drag that began on a descendant. Who answers true gets the focus.
    virtual bool takeOverTouch(const Touch&) { return false; }
    /// Offers a turn of the mouse wheel over the node or a descendant.
    virtual bool takeWheel(const Wheel&) { return false; }

protected:
    /// The point of its own coordinates that sits at the node's position.
    virtual Vec2 pivot() const { return {}; }
    /// The point of the node's box that `anchor` names.
    Vec2 anchorPoint() const { return localBounds().pointAt(anchor); }
    /// Called once when the node, or a group above it, has been removed.
    virtual void didRemove() {}

private:
    friend class Group;
    friend class TouchRouter;
    friend class HoldBack;
    friend class Painter;

    void retire();

    Group* _parent = nullptr;
    bool _isRemoved = false;
    bool _waitsForPictures = false;
    bool _wasDrawn = false;
    std::unique_ptr<Mask> _mask;
    TouchHandler _touchHandler;
};

} // namespace engine
