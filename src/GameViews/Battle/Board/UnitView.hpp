/// A unit on the board: its animated figure, and the markers of the effects that it is under.
#pragma once

#include "GameViews/Battle/Board/ObjectView.hpp"
#include "GameViews/Battle/Board/Staging.hpp"

namespace orbivane::gameui {
class RigObject;
}

namespace orbivane::battle {

class UnitView final : public ObjectView {
public:
    /// It stands still until it is told to `idle`.
    UnitView(const ViewLayers& layers, const TileUnit& unit, Callback onTap);

    // Points on the screen
    Vec2 bodyPoint() const override;
    /// Fire points count from 0; none for one that the figure lacks.
    std::optional<Vec2> firePoint(std::size_t index) const;
    /// The index of the fire point after the one that was used last.
    std::size_t nextFirePoint();

    // Animations. The length is 0 for one that the figure lacks, and once the unit is falling.

    /// Stands as its effects demand: hidden, guarded, frozen or at ease.
    void idle();
    /// Plays an animation, and idles after it unless another has begun meanwhile.
    Millis playOnce(std::string_view animation);
    /// The stride quickens with the speed, in points a second, so that the feet keep to the ground.
    void walk(float speed);
    void flash();
    /// Fades the figure with its badges, as a ghost through which the square behind it is seen.
    void fadeTo(float opacity);
    /// Falls, fades and removes itself.
    void die();
    void turnToX(int column);

    /// Answers the effects that are to be announced.
    std::vector<WeaponEffect> showEffects(const Staging& staging);

    /// A figure reaches into the square behind it, so it takes taps only while it is a target.
    void setTargeted(bool isTargeted) { _body.isTouchEnabled = isTargeted && !_isFalling; }
    /// Whether it takes a touch at this point of the screen.
    bool takesTouchAt(Vec2 point) const;

    /// A falling figure fades on its own.
    void seeThrough(bool isSeenThrough) override;
    const Node* standing() const override;

private:
    Millis start(std::string_view animation, bool loop);
    void blink();
    std::optional<Vec2> slotPoint(std::string_view slot) const;
    void addMarker(WeaponEffect effect, bool isSign);

    const TileUnit& _unit;
    gameui::RigObject& _rigObject;
    Group& _auras;
    Group& _tokens;
    Node& _body;
    Timer _backToIdle;
    std::size_t _firePointIndex = 0;
    bool _isIdling = false;
    float _pace = 1;
    bool _isFalling = false;
};

} // namespace orbivane::battle
