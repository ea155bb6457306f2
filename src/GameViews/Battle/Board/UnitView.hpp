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
    UnitView(const ViewLayers& layers, const TileUnit& unit, TapAction onTap);

    const TileUnit& unit() const { return _unit; }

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
    /// The top of the figure as drawn, on the screen, which must read whatever stands in front.
    std::optional<Bounds> headBox() const;
    /// Its face on the screen, as its head draws it: on a beast it stands at the front of the
    /// figure rather than at its top. None for a figure without a head, or while it is out of
    /// sight.
    std::optional<Bounds> faceBox() const;
    /// Its head and, beside it, its badge, as they stand at rest, in the units of the view: what
    /// of it must read whatever stands in front.
    Bounds crownBox() const;
    /// Its head alone, at rest, in the units of the view.
    Bounds restingHeadBox() const;
    /// Stands its badge beside its head on the side towards the enemy, where that side leaves it
    /// clear of the badges and heads around; or back on its own side.
    void turnBadgeAround(bool isTurned);
    bool isBadgeTurned() const { return _isBadgeTurned; }
    /// While it walks its badge goes, so that it passes over no other; it stands again where the
    /// unit stops.
    void carryBadges(bool isWalking);

    // Its size on a crowded board
    /// Where the figure stands at rest, in the units of the view, as drawn at its present size.
    Bounds restingBox() const;
    /// At rest at its full size.
    const Bounds& fullRestingBox() const { return _restingBox; }
    /// Draws the figure at this share of its size, its badges as they are, so that the heads of the
    /// units behind it read; at 1 it stands as tall as it is. Its badge moves at once, so the
    /// figure takes its size at once too unless `isGradual`.
    void shrinkTo(float share, bool isGradual = true);
    bool isFalling() const { return _isFalling; }

protected:
    /// Beside its head, on the side away from the enemy: the part of a figure that reads whatever
    /// stands in front, which leaves the badge in sight and plainly its own.
    Vec2 badgePlace(const Footing& footing, int linesAbove) const override;

private:
    /// How far out the badge, placed there beside its head, must step so as not to lie on what the
    /// head holds out, as the tip of a weapon; none where that is further than a badge may go.
    float stepPastOwnHead(const Bounds& badge, bool isOnLeft) const;
    Millis start(std::string_view animation, bool loop);
    void blink();
    std::optional<Vec2> slotPoint(std::string_view slot) const;
    void addMarker(WeaponEffect effect, bool isSign);
    /// Draws a ring around the figure, a shield or a sight, no larger than the figure's own reach.
    void fitAround(Node& marker) const;

    const TileUnit& _unit;
    gameui::RigObject& _rigObject;
    Group& _auras;
    Group& _tokens;
    /// Of the rig, as its data draws it.
    float _rigScale;
    /// A flier's figure stands this much lower than its rig holds it, at full size.
    float _hoverDrop;
    Node& _body;
    Bounds _restingBox;
    float _crowdShare = 1;
    Timer _backToIdle;
    std::size_t _firePointIndex = 0;
    bool _isIdling = false;
    float _pace = 1;
    bool _isFalling = false;
    bool _isBadgeTurned = false;
};

} // namespace orbivane::battle
