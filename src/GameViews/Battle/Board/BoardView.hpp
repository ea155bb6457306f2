/// The board with all that stands on it, in its layers. It knows the view of every object.
#pragma once

#include "GameViews/Battle/Board/FloatingMessages.hpp"
#include "GameViews/Battle/Board/TileView.hpp"
#include "GameViews/Battle/Board/UnitView.hpp"

namespace orbivane::battle {

class BattleViewModel;

class BoardView final : public Group {
public:
    BoardView(BattleViewModel& model, Staging staging);

    const Staging& staging() const { return _staging; }
    const BattleViewModel& model() const { return _model; }
    Footing footing(Position position) const { return _staging.geometry.footing(position); }
    /// Above the figures and their badges.
    Group& effects() const { return _effects; }
    /// Where the figures and their badges are drawn now, in the board's own units; none while
    /// nobody stands on it.
    std::optional<Bounds> figuresBounds() const;

    // Views. There is none for the ship, an unplaced unit or one that has faded away.
    void createTileView(const TileData& tile);
    void createUnitView(const TileUnit& unit);
    ObjectView* viewOf(const BoardObject& object) const;
    UnitView* unitViewOf(const BoardObject& object) const;
    TileView* tileViewOf(const BoardObject& object) const;
    /// Nearer rows cover those behind them; within its row the unit goes behind the others.
    void moveToRow(UnitView& view, int rowNumber);

    // What the views show
    void updateTileTypeInfo(const TileData& tile, bool animated);
    void setColorForObject(Tint tint, const BoardObject& object);
    /// Lights up the placement square over which a unit is being dragged, or dims it again.
    void setHovered(Position position, bool isHovered);
    void showAttackInfo(const BoardObject& defender, const AttackPreview& preview);
    void showEffects(const TileUnit& unit);
    void showMessage(const BoardObject& object, const ResultInfo& message);
    void announce(const TileUnit& unit, WeaponEffect effect);

    // The unit that acts
    /// While a unit acts, whatever stands in front of its figure and reaches over it is seen
    /// through, so that the player never loses sight of the unit being ordered. Decided again when
    /// the unit that acts changes, and whenever a figure sets out on a step or arrives.
    void revealActor(const Step* setOut = nullptr);
    /// The figure of the unit that acts, while one does and has a view.
    const Node* actingFigure() const;
    /// Whether the node belongs to what stands on the board: a figure, an obstacle or a container.
    bool standsOnBoard(const Node& node) const { return node.isWithin(_figures); }

private:
    struct Row {
        Group* obstacles = nullptr;
        Group* units = nullptr;
    };

    Row& row(int number) { return _rows.at(std::size_t(number - 1)); }
    CellColors colorsOf(Tint tint) const;
    /// Whether the square is bare ground that the player may now move or place a unit to, with
    /// nobody on it: such a square must read as free, over the heads of the figures in front.
    bool isOnOffer(Tint tint, const TileData& square) const;
    /// Whether a figure takes the touch at this point of the screen.
    bool isTakenAt(Vec2 point) const;
    bool isDrawnInFront(const ObjectView& view, const ObjectView& of) const;

    BattleViewModel& _model;
    const Staging _staging;
    Group& _squareCells;
    Group& _squareRims;
    Group& _unitCells;
    Group& _unitRims;
    Group& _figures;
    /// Squares on offer, above the figures that reach into them.
    Group& _liftedCells;
    Group& _liftedRims;
    Group& _badges;
    Group& _effects;
    FloatingMessages& _messages;
    Group& _previews;
    std::array<Row, boardHeight> _rows;
    std::map<const BoardObject*, Handle<ObjectView>> _views;
    /// The unit last marked as selected, until its turn is over.
    const TileUnit* _actor = nullptr;
};

} // namespace orbivane::battle
