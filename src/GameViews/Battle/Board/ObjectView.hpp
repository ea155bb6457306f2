/// What the views of squares and units share: a cell on the ground, a figure on it, and badges.
#pragma once

#include "GameViews/Battle/Board/BoardGeometry.hpp"
#include "GameViews/Battle/Rules/BattleStage.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// What a tap on a view does, given where on the stage it was released.
using TapAction = std::function<void(Vec2)>;

struct CellColors {
    Color fill = colors::clear;
    Color rim = colors::clear;
};

/// The parts of a view lie in different layers, so that no cell covers a figure and no figure a
/// badge. The rims of neighbouring cells do not overlap, so all lie above all cells and each
/// layer takes one batch.
struct ViewLayers {
    Group& cells;
    Group& rims;
    Group& badges;
    Group& previews;
};

/// Above the figures, below their badges: where the cell of a square on offer lies, over the heads
/// of the figures in front of it.
struct LiftLayers {
    Group& cells;
    Group& rims;
    /// Above the targets too: the square that the player is told to tap, held whole.
    Group& held;
    /// Whether a figure in front takes the touch at this point of the screen: a target's body
    /// keeps its touches, wherever a square behind it lies.
    std::function<bool(Vec2)> isTakenAt;
};

/// The group itself holds the figure, whose feet are at its origin.
class ObjectView : public Group {
public:
    // Its place
    const Footing& footing() const { return _footing; }
    void place(const Footing& footing);
    /// Where shots strike it, on the screen.
    virtual Vec2 bodyPoint() const = 0;
    /// Where its figure or obstacle would be drawn if it stood on that footing, in the units of
    /// the board; none while nothing stands on the cell.
    std::optional<Bounds> drawingAt(const Footing& footing) const;
    std::optional<Bounds> drawing() const { return drawingAt(_footing); }
    /// Fades what stands on the cell to a ghost, which still shows what and where it is, so that
    /// the figure behind it reads; or brings it back.
    virtual void seeThrough(bool isSeenThrough);
    bool isSeenThrough() const { return _isSeenThrough; }
    /// The opacity that seeing through leaves it: a fade of its own goes no further.
    float seenThroughAlpha() const;
    /// Whether the node is one of what the view draws: what stands on the cell, the cell, its rim
    /// or what it shows overhead.
    bool draws(const Node& node) const {
        return node.isWithin(*this) || node.isWithin(_background) || node.isWithin(_rim) ||
               node.isWithin(_overhead);
    }
    /// What stands on the cell, in the units of the view, or null.
    virtual const Node* standing() const = 0;

    void tint(const CellColors& cell);
    /// Draws the cell, and its rim unless `isRimLeft`, above the figures of the squares around, so
    /// that a square on offer reads as whole and free: the figures show through a light veil of
    /// its fill, and the rest of the fill stays on the ground, which keeps its colour. Only for a
    /// view with lift layers.
    void liftCell(bool isLifted, bool isRimLeft = false);
    /// While lifted, the cell's whole fill lies over the figures in front, with no veil that they
    /// show through: for the one square that a player is told to tap, which must read as bare.
    void holdCellWhole(bool isWhole);
    /// Whether the cell lies over the figures in front, as a square on offer does.
    bool isCellLifted() const { return _isLifted && _background.isVisible; }
    const Node& cellNode() const { return _background; }

    // Its badges
    void updateHp();
    void updateResponse(int chance);
    void hideHp();
    /// How many lines its health badge has; none while it shows none.
    int badgeLines() const { return _badgeLines; }
    /// Sets the health badge that many lines below the top of its cell, under the badge of the
    /// obstacle on which it stands, so that each reads whole and in its own place.
    void standBadgeBelow(int lines);
    /// Where the health badge lies on the screen, if one shows.
    std::optional<Bounds> hpBadgeBox() const;
    /// The health badge, or null while it shows none.
    const Node* hpBadge() const {
        return _unitInfo.childCount() > 0 ? &_unitInfo.child(0) : nullptr;
    }
    /// In its cell, clear of its own health badge and of the others' badges given, in the units of
    /// the board; a spread one smaller, and clear of the heads given where it still reads there.
    void showAttackInfo(const AttackPreview& preview, const std::vector<Bounds>& others = {},
                        const std::vector<Bounds>& heads = {});
    void hideAttackInfo();
    /// Where on the screen it shows what a player reads: its badges and preview, its cell while
    /// `withCell`, and apart its figure or obstacle.
    struct ReadBoxes {
        std::vector<Bounds> read;
        std::optional<Bounds> figure;
    };
    ReadBoxes readBoxes(bool withCell) const;
    const BoardObject& object() const { return _object; }

protected:
    ObjectView(const ViewLayers& layers, const BoardObject& object, std::string_view cellImage,
               const LiftLayers* lift = nullptr);

    Image& cell() const { return _background; }
    /// Moves and scales with the figure, but lies above all figures.
    Group& overhead() const { return _overhead; }
    /// Where the health badge stands, in the units of the figure, below the badges of as many lines
    /// of what it stands over: at the top left of the cell, unless what stands there says better.
    virtual Vec2 badgePlace(const Footing& footing, int linesAbove) const;
    /// At the top left of the cell, or at its top right.
    Vec2 cornerBadgePlace(const Footing& footing, int linesAbove, bool isOnRight) const;
    /// Sets the health badge in its place again, as its width or its place changes.
    void placeBadge();
    /// The health badge's extent around its own place, in the units of the figure, if it shows one.
    std::optional<Bounds> badgeExtent() const { return _unitInfo.extent(); }

public:
    /// Where the health badge stands in the units of the figure, if it shows one.
    std::optional<Bounds> badgeBox() const;

protected:
    /// Makes a node a button that clicks, and then rests a moment: a double tap must not fire.
    void takeTaps(Node& area, TapAction action);

    void didRemove() override;

private:
    /// Puts the cell and its rim into the layers that they are lifted to, or back.
    void placeCell();
    void paintCell();

    const BoardObject& _object;
    Footing _footing;
    Image& _background;
    Image& _rim;
    Group& _cells;
    Group& _rims;
    std::optional<LiftLayers> _lift;
    /// While the cell is lifted, the part of its fill that stays on the ground.
    Image* _ground = nullptr;
    CellColors _colors;
    bool _isLifted = false;
    bool _isRimLifted = false;
    bool _isHeldWhole = false;
    bool _isSeenThrough = false;
    Group& _overhead;
    Group& _unitInfo;
    int _badgeLines = 0;
    int _linesAboveBadge = 0;
    Group& _attackInfoView;
    Timer _rest;
};

} // namespace orbivane::battle
