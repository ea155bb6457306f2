/// What the views of squares and units share: a cell on the ground, a figure on it, and badges.
#pragma once

#include "GameViews/Battle/Board/BoardGeometry.hpp"
#include "GameViews/Battle/Rules/BattleStage.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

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

/// The group itself holds the figure, whose feet are at its origin.
class ObjectView : public Group {
public:
    // Its place
    const Footing& footing() const { return _footing; }
    void place(const Footing& footing);
    /// Where shots strike it, on the screen.
    virtual Vec2 bodyPoint() const = 0;

    void tint(const CellColors& cell);
    /// Draws the cell and its rim in that layer, above the figures of the squares around, so that
    /// a marked square reads as free; null puts them back among the other cells.
    void raiseCell(Group* layer);

    // Its badges
    void updateHp();
    void updateResponse(int chance);
    void hideHp() { _unitInfo.clear(); }
    /// Where the health badge lies on the screen, if one shows.
    std::optional<Bounds> hpBadgeBox() const;
    void showAttackInfo(const AttackPreview& preview);
    void hideAttackInfo();

protected:
    ObjectView(const ViewLayers& layers, const BoardObject& object, std::string_view cellImage);

    Image& cell() const { return _background; }
    /// Moves and scales with the figure, but lies above all figures.
    Group& overhead() const { return _overhead; }
    /// Makes a node a button that clicks, and then rests a moment: a double tap must not fire.
    void takeTaps(Node& area, Callback action);

    void didRemove() override;

private:
    const BoardObject& _object;
    Footing _footing;
    Image& _background;
    Image& _rim;
    Group& _cells;
    Group& _rims;
    Group& _overhead;
    Group& _unitInfo;
    Group& _attackInfoView;
    Timer _rest;
};

} // namespace orbivane::battle
