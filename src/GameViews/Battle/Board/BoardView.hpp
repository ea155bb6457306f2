/// The board with all that stands on it, in its layers. It knows the view of every object.
#pragma once

#include "GameViews/Battle/Board/FloatingMessages.hpp"
#include "GameViews/Battle/Board/TileView.hpp"
#include "GameViews/Battle/Board/UnitView.hpp"

namespace orbivane::battle {

class BattleViewModel;

class BoardView final : public Group {
public:
    /// The messages that rise from the board stand in a layer of the scene above it, apart from
    /// the board, which stands back and comes again while they show.
    BoardView(BattleViewModel& model, Staging staging, FloatingMessages& messages);

    const Staging& staging() const { return _staging; }
    const BattleViewModel& model() const { return _model; }
    Footing footing(Position position) const { return _staging.geometry.footing(position); }
    /// Above the figures and their badges.
    Group& effects() const { return _effects; }
    /// Where the figures and their badges are drawn now, in the board's own units; none while
    /// nobody stands on it.
    std::optional<Bounds> figuresBounds() const;
    /// For a tap that the rules let pass, since the ship has the turn.
    void onTapInShipsTurn(Callback then) { _onTapInShipsTurn = std::move(then); }

    // Views. There is none for the ship, an unplaced unit or one that has faded away.
    void createTileView(const TileData& tile);
    void createUnitView(const TileUnit& unit);
    ObjectView* viewOf(const BoardObject& object) const;
    UnitView* unitViewOf(const BoardObject& object) const;
    TileView* tileViewOf(const BoardObject& object) const;
    /// Nearer rows cover those behind them; within its row the unit goes behind the others. The
    /// unit that acts takes its place there once it stops acting.
    void moveToRow(UnitView& view, int rowNumber);

    // What the views show
    void updateTileTypeInfo(const TileData& tile, bool animated);
    /// Stands each unit's health badge below the badge of the obstacle on which it stands, or
    /// back at the top of its cell; asked again whenever a badge or a unit's square changes.
    void stackBadges();
    /// Draws each figure small enough, within a limit, that the heads of the units behind it read
    /// above it; as they came once nobody stands behind. Asked whenever badges are stacked, and
    /// whenever a unit begins to act, when they take their sizes at once.
    void fitFigures(bool isGradual = true);
    /// Turns a unit's badge to the other side of its head where its own side would lie on another
    /// unit's head or badge, or stand straight above or below another's badge, so that two units
    /// in one column read as two; the units in front keep their sides first.
    void sideBadges();
    void setColorForObject(Tint tint, const BoardObject& object);
    /// Lights up the placement square over which a unit is being dragged, or dims it again.
    void setHovered(Position position, bool isHovered);
    /// The square that a player is told to tap, while on offer, hides what stands in front of it
    /// instead of letting it show through; none, or any other square, as all others do.
    void holdSquareWhole(std::optional<Position> position);
    void showAttackInfo(const BoardObject& defender, const AttackPreview& preview);
    void showEffects(const TileUnit& unit);
    /// Above the object, or as near there as it reads without covering what else is read.
    void showMessage(const BoardObject& object, const ResultInfo& message);
    /// Where on the screen the messages may stand, clear of the panels and menus that come and
    /// go; the whole screen while unset.
    std::function<Bounds()> messageRoom;
    void announce(const TileUnit& unit, WeaponEffect effect);
    /// Under a dialog, and once the battle is over, its badges, previews and messages go: the
    /// edges of the window above would cut them, and their figures would read as its own.
    void coverReadings(bool isCovered);
    void fadeReadings(Millis time);

    // The unit that acts
    /// While a unit acts, whatever stands in front of its figure, or of a unit that it may strike
    /// or mend, and reaches over it is seen through, so that the player never loses sight of the
    /// unit being ordered nor of what it may choose. Decided again when the unit that acts or the
    /// marks change, and whenever a figure sets out on a step or arrives. The figure of the unit
    /// that acts, and of each that it may strike or mend, is drawn above the lifted squares, so
    /// that no veil of a square on offer behind it lies over what the player is choosing.
    void revealActor(const Step* setOut = nullptr);
    /// The figure of the unit that acts, while one does and has a view.
    const Node* actingFigure() const;
    /// Whether the node belongs to what stands on the board: a figure, an obstacle or a container.
    bool standsOnBoard(const Node& node) const {
        return node.isWithin(_figures) || node.isWithin(_targets) || node.isWithin(_acting);
    }
    /// Whether the node is the cell of the square on which the unit that acts stands.
    bool isActorsSquare(const Node& node) const;
    /// Whether the cover is drawn for the unit that acts while it walks, or is carried, and the
    /// covered node a square, as those of its way are, marked but no longer on offer: the unit
    /// carries its figure, cell and badges over them.
    bool isOfTheActorOnItsWay(const Node& cover, const Node& covered) const;
    /// Whether the node may hide the unit that acts: what stands on the board, or the cell of a
    /// square on offer, which lies above the figures. What the unit draws of its own, as the
    /// shield around it, is part of it.
    bool mayHideActor(const Node& node) const;

    // What a player reads on the board, for the check of what hides it
    struct UnitInSight {
        const UnitView* view = nullptr;
        const Node* figure = nullptr;
        /// Null while it shows none.
        const Node* badge = nullptr;
    };
    /// Every unit that stands on the board and does not act, fall or give way to a ghost.
    std::vector<UnitInSight> unitsInSight() const;
    struct SquareOnOffer {
        const Node* cell = nullptr;
        /// The figure that stands on it, which is its own; null on bare ground.
        const Node* occupant = nullptr;
    };
    /// The cells of the squares on offer, lifted over the figures in front.
    std::vector<SquareOnOffer> squaresOnOffer() const;
    /// Whether the node may hide the head of a unit that does not act: a figure, an obstacle or a
    /// container in front, a square on offer lifted over it, or another unit's badge. The unit
    /// that acts is drawn over all with its badges, as the player who orders it expects.
    bool mayHideHead(const Node& node) const;
    /// Whether the unit may now be struck or mended.
    bool isTarget(const UnitView& view) const;
    /// Every figure that stands on the board, the one that acts too.
    std::vector<const UnitView*> unitViews() const;

private:
    /// A tall figure reaches up into the squares behind its own: a tap there on a unit that may be
    /// struck or mended is for that unit, as its square reads over the figure in front. A square to
    /// walk to does not take the tap from a figure that may be struck.
    Position tappedSquare(Position tapped, Vec2 stagePoint) const;
    void tapAt(Position position);
    void showReadings(Millis time);

    struct Row {
        Group* obstacles = nullptr;
        Group* units = nullptr;
    };

    /// Where a figure stands in the drawing order of the rows: in which row, and where in it.
    struct RowPlace {
        std::size_t row = 0;
        std::size_t inRow = 0;
    };

    Row& row(int number) { return _rows.at(std::size_t(number - 1)); }
    /// Where on the screen the board and the scene around it show what a player reads and
    /// presses: figures, badges, previews, the squares that are marked, texts and controls.
    FloatingMessages::Taken whatIsRead() const;
    /// Where on the screen a message of the thing starts, above its head.
    static std::optional<Vec2> messagePointOf(const ObjectView& view);
    /// Draws the figure of the unit that now acts above the lifted squares, and puts the one that
    /// acted before back into its row.
    void liftActor(const TileUnit* actor);
    /// Draws each unit that may now be struck or mended above the lifted squares, and puts each
    /// that no longer may back into its row, where an empty group has kept its place meanwhile.
    void liftTargets();
    void liftTarget(const BoardObject& unit, ObjectView& view);
    void dropTarget(const BoardObject& unit);
    RowPlace rowPlaceOf(const ObjectView& view) const;
    /// Of a figure, or of the group that keeps its place, in its row.
    RowPlace rowPlaceOf(const Node& inRow) const;
    CellColors colorsOf(Tint tint) const;
    /// Whether the square shows a mark that the player reads: a target, a way, a place for a unit.
    bool isMarked(const TileData& square) const;
    /// Whether whoever stands on the square may now be struck or mended.
    bool isTargetAt(Position position) const;
    /// The unit that acts is drawn over its own square, which it may take the colour of.
    Tint actorsTint(const TileUnit& actor) const;
    /// Whether the square lies over the heads of the figures in front: while it is on offer, as
    /// bare ground that the player may now move or place a unit to, with nobody on it, which must
    /// read as free, or as one that may be struck or mended; and while it lies on a unit's walk.
    bool isLiftedOver(Tint tint, const TileData& square) const;
    /// Whether a figure takes the touch at this point of the screen.
    bool isTakenAt(Vec2 point) const;
    /// Whether the view is drawn after the other among the rows, as it would be had the unit that
    /// acts stayed in its row.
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
    /// The figures of the units that may be struck or mended, nearer rows last.
    Group& _targets;
    /// The square that the player is told to tap, above the targets.
    Group& _heldCell;
    /// The place in its row of each figure among the targets.
    std::map<const BoardObject*, Handle<Group>> _targetPlaces;
    /// The figure of the unit that acts, above the squares on offer and the figures in front.
    Group& _acting;
    Group& _badges;
    Group& _effects;
    FloatingMessages& _messages;
    Group& _previews;
    std::array<Row, boardHeight> _rows;
    std::map<const BoardObject*, Handle<ObjectView>> _views;
    /// The unit last marked as selected, until its turn is over.
    const TileUnit* _actor = nullptr;
    /// Where the figure of the unit that acts would stand among the rows: the row it is in, and
    /// its place there.
    RowPlace _actorsPlace;
    Callback _onTapInShipsTurn;
    bool _areReadingsCovered = false;
    bool _isOver = false;
};

} // namespace orbivane::battle
