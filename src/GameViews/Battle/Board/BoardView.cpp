/*
 * Builds the layers of the board, makes a view for each square and unit, and turns the marks and
 * previews of a battle into colours, lifted cells and drawing order. The views are kept in one map
 * keyed by the address of the model's object, and nearly every method starts by looking its object
 * up there. Taps come back from the views, are matched to a square and go to the model. A colour
 * change is also what tells the board which unit acts, so tinting, lifting and revealing happen
 * together. Distances pass between stage, board and layer units on the way.
 */
#include "GameViews/Battle/Board/BoardView.hpp"

#include "Engine/Engine.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane::battle {
namespace {

constexpr Color paleRim = Color::hex(0xd8f2ee, 0.3f);
constexpr Color movementRim = pColor::green.withAlpha(0.5f);
/// In open space there is no ground to shade.
constexpr CellColors spaceCell{pColor::gray.withAlpha(0.4f), paleRim.withAlpha(0.55f)};
constexpr CellColors hoveredCell{pColor::green, pColor::white};

} // namespace

// Members are initialised in the order in which the class declares them, whatever the order of
// this list, so the declarations in the header decide which layer is added first and lies lowest.
// Moving a Group& there changes what covers what.
BoardView::BoardView(BattleViewModel& model, Staging staging, FloatingMessages& messages)
    : _model(model), _staging(std::move(staging)), _squareCells(add<Group>()),
      _squareRims(add<Group>()), _unitCells(add<Group>()), _unitRims(add<Group>()),
      _figures(add<Group>()), _liftedCells(add<Group>()), _liftedRims(add<Group>()),
      _targets(add<Group>()), _heldCell(add<Group>()), _acting(add<Group>()), _badges(add<Group>()),
      _effects(add<Group>({.name = "effects"})), _messages(messages), _previews(add<Group>()) {
    // Worked out anew at each call, since the layer of the messages may have moved or been scaled
    // since the last one.
    const auto toMessages = [this] { return _messages.stageTransform().inverted(); };
    _messages.keepClearOf({.whatIsRead =
                               [this, toMessages] {
                                   // Boxes and points arrive in stage units, while the messages
                                   // are placed in the units of their own layer, so each one is
                                   // converted before it is handed over.
                                   FloatingMessages::Taken taken = whatIsRead();
                                   const auto inMessages = toMessages();
                                   for (Bounds& box : taken.read)
                                       box = inMessages.apply(box);
                                   for (FloatingMessages::Body& body : taken.figures)
                                       body.box = inMessages.apply(body.box);
                                   for (FloatingMessages::Head& head : taken.heads) {
                                       head.point = inMessages.apply(head.point);
                                       if (head.box)
                                           head.box = inMessages.apply(*head.box);
                                   }
                                   return taken;
                               },
                           .room =
                               [this, toMessages] {
                                   // The room is asked for at each call, so messageRoom may be
                                   // set, or changed, after the board is built.
                                   return toMessages().apply(
                                       messageRoom ? messageRoom()
                                                   : engine::Engine::current().screen());
                               }});
    // Row 1 is added first and so lies behind row 2 and the rest. Within a row the obstacles come
    // before the units, and a braced list is evaluated from left to right, so a unit covers the
    // obstacle of its own row.
    for (Row& entry : _rows)
        entry = {&_figures.add<Group>(), &_figures.add<Group>()};
}

std::optional<Bounds> BoardView::figuresBounds() const {
    std::optional<Bounds> all;
    for (const Group* layer : {&_figures, &_targets, &_acting, &_badges})
        if (const auto box = layer->extent()) {
            // A layer gives its extent in its own units; its transform brings that into the
            // board's, where the boxes of different layers can be united.
            const Bounds onBoard = layer->transform().apply(*box);
            all = all ? all->united(onBoard) : onBoard;
        }
    return all;
}

void BoardView::createTileView(const TileData& tile) {
    auto& view =
        row(tile.position.y)
            .obstacles->add<TileView>(
                ViewLayers{_squareCells, _squareRims, _badges, _previews},
                LiftLayers{_liftedCells, _liftedRims, _heldCell,
                           [this](Vec2 point) { return isTakenAt(point); }},
                tile, [this, &tile](Vec2 point) { tapAt(tappedSquare(tile.position, point)); });
    // The address of the tile is the key, and the tap handler holds a reference to it, so the tile
    // must stay where it is for as long as its view does. The entry must be made before
    // updateTileTypeInfo, which finds the view through the map.
    _views[&tile] = view;
    view.place(footing(tile.position));
    view.tint(colorsOf(Tint::normal));
    updateTileTypeInfo(tile, false);
}

// Does nothing for a unit that has died or still has a view. One whose view is gone gets a new
// one, which replaces the emptied entry.
void BoardView::createUnitView(const TileUnit& unit) {
    if (unit.died || viewOf(unit))
        return;
    auto& view = row(unit.position.y)
                     .units->add<UnitView>(
                         ViewLayers{_unitCells, _unitRims, _badges, _previews}, unit,
                         [this, &unit](Vec2 point) { tapAt(tappedSquare(unit.position, point)); });
    _views[&unit] = view;
    view.place(footing(unit.position));
    stackBadges();
    // In robberMode only the units in spacesuits start to idle; in other modes each unit does.
    if (_model.gameType() != GameType::robberMode || unit.isSpacesuit())
        view.idle();
}

// Say a tall figure in row 5 is tapped on its head, which reaches into row 4. The point lies
// outside its own outline, so if the square there is a target, that square is returned; if it is
// not, the tap stays with the figure in row 5.
Position BoardView::tappedSquare(Position tapped, Vec2 stagePoint) const {
    const Vec2 point = stageTransform().inverted().apply(stagePoint);
    const auto isUnder = [point](const ObjectView& view) {
        return contains(view.footing().outline(), point);
    };
    // The own square is tried first, so a tap within its outline is never given to a neighbour.
    if (const ObjectView* own = viewOf(_model.tileAtPosition(tapped)); own && isUnder(*own))
        return tapped;
    for (const auto& [object, view] : _views)
        if (const TileData* square = object->asTile();
            square && view && square->marks.isTarget() && isUnder(*view))
            return square->position;
    return tapped;
}

void BoardView::tapAt(Position position) {
    // The model is asked first in every case; the callback runs only when it does not take the tap
    // and the ship has the turn.
    if (!_model.onReleaseTouch(position) && _model.prompt() == Prompt::ship)
        callIfSet(_onTapInShipsTurn);
}

// Null both for an object that never had a view and for one whose view has since gone, as its
// entry may remain with an empty handle.
ObjectView* BoardView::viewOf(const BoardObject& object) const {
    const auto entry = _views.find(&object);
    return entry == _views.end() ? nullptr : entry->second.get();
}

UnitView* BoardView::unitViewOf(const BoardObject& object) const {
    return dynamic_cast<UnitView*>(viewOf(object));
}

TileView* BoardView::tileViewOf(const BoardObject& object) const {
    return dynamic_cast<TileView*>(viewOf(object));
}

// A figure lifted among the targets stays there, and only the empty group that keeps its place
// changes rows. For the unit that acts just the place is noted: each row adds two groups, so the
// units of row 3 have index 5, counted from zero. Any other figure moves at once, to the back of
// its new row.
void BoardView::moveToRow(UnitView& view, int rowNumber) {
    Group& units = *row(rowNumber).units;
    if (const auto place = _targetPlaces.find(&view.object()); place != _targetPlaces.end()) {
        if (Group* keeper = place->second.get())
            units.insert(0, *keeper);
    } else if (view.parent() == &_acting)
        _actorsPlace = {_figures.indexOf(units), 0};
    else
        units.insert(0, view);
}

void BoardView::updateTileTypeInfo(const TileData& tile, bool animated) {
    if (TileView* view = tileViewOf(tile))
        view->updateTileTypeInfo(_model.planetType().get(), animated);
    stackBadges();
}

CellColors BoardView::colorsOf(Tint tint) const {
    switch (tint) {
    case Tint::normal:
        return _model.map() == "empty" ? spaceCell : CellColors{pColor::bnormal, paleRim};
    case Tint::attack:
        return {pColor::bred, Color::hex(0xffb08e)};
    case Tint::heal:
        return {pColor::blue.withAlpha(0.85f), Color::hex(0xb5e6ff)};
    case Tint::movement:
    case Tint::placement:
        return {pColor::bgreen, movementRim};
    case Tint::selected:
        return {pColor::bselect, Color::hex(0xe4ff9a)};
    case Tint::unselected:
        return {colors::black.withAlpha(0.1f)};
    }
    return {};
}

Tint BoardView::actorsTint(const TileUnit& actor) const {
    // The unit that acts stands over its own square: when it may mend itself, the square's blue
    // shows in its place.
    return _model.tileAtPosition(actor.position).marks.selectedForHill ? Tint::heal
                                                                       : Tint::selected;
}

// A unit's tint also decides who acts: selected lifts it, and any other tint on the unit that acts
// sets it down. A square's tint instead decides whether its cell is lifted, and brings the figures
// up to date with the marks.
void BoardView::setColorForObject(Tint tint, const BoardObject& object) {
    ObjectView* view = viewOf(object);
    if (!view || (object.asUnit() && object.died))
        return;
    if (const TileUnit* unit = object.asUnit()) {
        view->tint(colorsOf(tint == Tint::selected ? actorsTint(*unit) : tint));
        if (tint == Tint::selected)
            liftActor(unit);
        else if (unit == _actor)
            liftActor(nullptr);
        return revealActor();
    }
    view->tint(colorsOf(tint));
    const TileData* square = object.asTile();
    if (!square)
        return;
    // A rim drawn over a target would cut through its figure.
    view->liftCell(isLiftedOver(tint, *square), tint == Tint::attack || tint == Tint::heal);
    // The colour of the unit that acts depends on the marks of the square beneath it, so a change
    // to that square must recolour the unit too.
    if (_actor && _actor->position == square->position)
        if (ObjectView* actor = viewOf(*_actor))
            actor->tint(colorsOf(actorsTint(*_actor)));
    // Each figure is asked again, not just the one on this square, so none keeps a target's look
    // after its mark has gone.
    for (const auto& entry : _views)
        if (UnitView* figure = unitViewOf(*entry.first))
            figure->setTargeted(isTargetAt(entry.first->position));
    revealActor();
}

void BoardView::setHovered(Position position, bool isHovered) {
    // Leaving a square gives it the placement colour, whatever it had before, so this suits only
    // squares offered for placement.
    if (ObjectView* view = viewOf(_model.tileAtPosition(position)))
        view->tint(isHovered ? hoveredCell : colorsOf(Tint::placement));
}

void BoardView::holdSquareWhole(std::optional<Position> position) {
    for (const auto& [object, view] : _views)
        if (const TileData* square = object->asTile(); square && view)
            view->holdCellWhole(position == square->position);
}

bool BoardView::isTakenAt(Vec2 point) const {
    return std::ranges::any_of(_views, [point](const auto& entry) {
        const auto* figure = dynamic_cast<const UnitView*>(entry.second.get());
        return figure && figure->takesTouchAt(point);
    });
}

bool BoardView::isLiftedOver(Tint tint, const TileData& square) const {
    // What may be struck or mended is read by its square too, over whatever stands in front; once
    // the shot is on its way, it is on offer no longer.
    if (tint == Tint::attack || tint == Tint::heal)
        return !_model.isBusy();
    // A rock offered to a flier lies over the rocks around as bare ground does, so that the
    // rock in front, which reaches up into it, and the one behind leave it whole.
    if (tint != Tint::movement && tint != Tint::placement)
        return false;
    // The squares of a walk, marked but on offer no longer, still lie over the figures in front,
    // so that the way that the unit takes reads whole.
    if (_model.isBusy())
        return true;
    // Only living units count, so a square where a unit has died reads as free again. This comes
    // after the busy check, as the squares of a walk are lifted even with somebody on them.
    return std::ranges::none_of(_model.getUnits(), [&square](const TileUnit* unit) {
        return !unit->died && unit->position == square.position;
    });
}

void BoardView::showAttackInfo(const BoardObject& defender, const AttackPreview& preview) {
    ObjectView* view = viewOf(defender);
    if (!view)
        return;
    // An effect that the staging does not mark takes down the preview and ends here, so no warning
    // about the own side follows either.
    if (preview.effect && !_staging.marks(*preview.effect))
        return view->hideAttackInfo();
    // The badges of the units in front, which stand beside their heads, may reach into its cell,
    // and that of the rock under it lies in it.
    std::vector<Bounds> others;
    // What a blast or a chain reaches besides the aimed square reads as its own square's only
    // off the heads that the figures in front raise into it.
    std::vector<Bounds> heads;
    // Boxes come relative to each view's own footing and are brought into board units, so that
    // they can be compared with one another. The defender's own badge and head are left out.
    for (const auto& entry : _views) {
        const ObjectView* other = entry.second.get();
        if (!other || other == view)
            continue;
        if (const auto box = other->badgeBox())
            others.push_back(onBoard(other->footing(), *box));
        if (const auto* figure = dynamic_cast<const UnitView*>(other);
            figure && preview.isSpread && figure->isShown())
            heads.push_back(onBoard(figure->footing(), figure->restingHeadBox()));
    }
    view->showAttackInfo(preview, others, heads);
    if (preview.harmsOwnSide)
        showMessage(defender, {.title = LOC("battle.preview.ownSide")});
}

void BoardView::showEffects(const TileUnit& unit) {
    // Only the effects that the view hands back are announced, each in a message of its own.
    if (UnitView* view = unitViewOf(unit); view && !unit.died)
        for (const WeaponEffect effect : view->showEffects(_staging))
            announce(unit, effect);
}

void BoardView::announce(const TileUnit& unit, WeaponEffect effect) {
    showMessage(unit, {.title = LOC("battle.special_" + std::string(effectName(effect)))});
}

void BoardView::coverReadings(bool isCovered) {
    // The flag is kept apart from _isOver, so closing a dialog after the battle has ended leaves
    // the readings hidden: alpha stays 0 while either is set.
    _areReadingsCovered = isCovered;
    showReadings({});
}

void BoardView::fadeReadings(Millis time) {
    _isOver = true;
    showReadings(time);
}

void BoardView::showReadings(Millis time) {
    const float alpha = _areReadingsCovered || _isOver ? 0 : 1;
    for (Node* readings : std::initializer_list<Node*>{&_badges, &_previews, &_messages}) {
        // A fade still running would go on changing alpha after the new value is set, so it is
        // stopped first.
        readings->cancelAnimations();
        if (time > Millis{})
            readings->animate({.time = time, .alpha = alpha});
        else
            readings->alpha = alpha;
    }
}

} // namespace orbivane::battle
