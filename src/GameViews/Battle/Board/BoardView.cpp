#include "GameViews/Battle/Board/BoardView.hpp"

#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Board/Badges.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/Backdrop.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace orbivane::battle {
namespace {

constexpr Color paleRim = Color::hex(0xd8f2ee, 0.3f);
constexpr Color movementRim = pColor::green.withAlpha(0.5f);
/// In open space there is no ground to shade.
constexpr CellColors spaceCell{pColor::gray.withAlpha(0.4f), paleRim.withAlpha(0.55f)};
constexpr CellColors hoveredCell{pColor::green, pColor::white};

constexpr float messageHeight = 140;
/// Points across and down that two figures' boxes must share before one hides the other: boxes
/// reach beyond the drawing, and a hand over a neighbour's shoulder hides nothing.
constexpr float leastOverlap = 12;
/// Between the top of a figure in front and the chin of the one behind it, in its units.
constexpr float headClearance = 6;
/// A figure shrinks no further on a crowded board, or it would read as another kind of unit.
constexpr float leastCrowdShare = 0.55f;
/// An obstacle's badge asks less of a figure in front: it lies above every figure, so at worst it
/// covers a little of the head, where a unit behind would be lost whole.
constexpr float leastShareUnderObstacle = 0.85f;
/// Two badges whose middles stand nearer than this across, with less than `badgeStackGap` between
/// them up or down, read as one unit's.
constexpr float badgeColumnReach = 40;
constexpr float badgeStackGap = 4 * hpLinePitch;

/// Where a figure stands at rest on the board at its footing, in the board's units.
Bounds onBoard(const Footing& footing, const Bounds& box) {
    const float scale = footing.figureScale;
    return {footing.centre.x + box.left * scale, footing.centre.y + box.top * scale,
            footing.centre.x + box.right * scale, footing.centre.y + box.bottom * scale};
}

/// The share of its size to which a figure standing in front must shrink so that what must read
/// behind it, a head or a badge, reads above it and above its badge. An obstacle's badge lies above
/// every figure, so only the head and the badge of the figure in front can come under it.
float shareUnder(const UnitView& front, Bounds crown, bool isObstaclesBadge) {
    const Footing& place = front.footing();
    const Bounds figure = onBoard(place, front.fullRestingBox());
    crown.bottom += headClearance * place.figureScale;
    const auto across = [&crown](const Bounds& box) {
        return std::min(box.right, crown.right) - std::max(box.left, crown.left);
    };
    // Its badge stands as high as its head, and lies over what it meets by any width.
    const auto badge = front.badgeBox();
    const Bounds reaching = isObstaclesBadge ? onBoard(place, front.crownBox()) : figure;
    const bool meets =
        across(reaching) > leastOverlap || (badge && across(onBoard(place, *badge)) > 0);
    const float height = place.centre.y - figure.top;
    if (!meets || figure.top >= crown.bottom || height <= 0)
        return 1;
    return std::max(0.0f, place.centre.y - crown.bottom) / height;
}

bool isStackedOn(const Bounds& badge, const Bounds& other) {
    const float gap = std::max(badge.top - other.bottom, other.top - badge.bottom);
    return gap < badgeStackGap && std::abs(badge.center().x - other.center().x) < badgeColumnReach;
}

bool hides(const std::optional<Bounds>& front, const Bounds& behind) {
    if (!front || !front->overlaps(behind))
        return false;
    const Bounds shared = front->intersected(behind);
    return shared.width() > leastOverlap && shared.height() > leastOverlap;
}

} // namespace

BoardView::BoardView(BattleViewModel& model, Staging staging, FloatingMessages& messages)
    : _model(model), _staging(std::move(staging)), _squareCells(add<Group>()),
      _squareRims(add<Group>()), _unitCells(add<Group>()), _unitRims(add<Group>()),
      _figures(add<Group>()), _liftedCells(add<Group>()), _liftedRims(add<Group>()),
      _targets(add<Group>()), _heldCell(add<Group>()), _acting(add<Group>()), _badges(add<Group>()),
      _effects(add<Group>({.name = "effects"})), _messages(messages), _previews(add<Group>()) {
    const auto toMessages = [this] { return _messages.stageTransform().inverted(); };
    _messages.keepClearOf({.whatIsRead =
                               [this, toMessages] {
                                   FloatingMessages::Taken taken = whatIsRead();
                                   for (auto* boxes : {&taken.read, &taken.figures})
                                       for (Bounds& box : *boxes)
                                           box = toMessages().apply(box);
                                   for (Vec2& head : taken.heads)
                                       head = toMessages().apply(head);
                                   return taken;
                               },
                           .room =
                               [this, toMessages] {
                                   return toMessages().apply(
                                       messageRoom ? messageRoom()
                                                   : engine::Engine::current().screen());
                               }});
    for (Row& entry : _rows)
        entry = {&_figures.add<Group>(), &_figures.add<Group>()};
}

std::optional<Bounds> BoardView::figuresBounds() const {
    std::optional<Bounds> all;
    for (const Group* layer : {&_figures, &_targets, &_acting, &_badges})
        if (const auto box = layer->extent()) {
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
    _views[&tile] = view;
    view.place(footing(tile.position));
    view.tint(colorsOf(Tint::normal));
    updateTileTypeInfo(tile, false);
}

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
    if (_model.gameType() != GameType::robberMode || unit.isSpacesuit())
        view.idle();
}

Position BoardView::tappedSquare(Position tapped, Vec2 stagePoint) const {
    const Vec2 point = stageTransform().inverted().apply(stagePoint);
    const auto isUnder = [point](const ObjectView& view) {
        return contains(view.footing().outline(), point);
    };
    if (const ObjectView* own = viewOf(_model.tileAtPosition(tapped)); own && isUnder(*own))
        return tapped;
    for (const auto& [object, view] : _views)
        if (const TileData* square = object->asTile();
            square && view && square->marks.isTarget() && isUnder(*view))
            return square->position;
    return tapped;
}

void BoardView::tapAt(Position position) {
    if (!_model.onReleaseTouch(position) && _model.prompt() == Prompt::ship)
        callIfSet(_onTapInShipsTurn);
}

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

void BoardView::stackBadges() {
    // What a unit stands on: the square, and for a fighter also an object of the board, as a
    // satellite, over which it flies. A satellite that falls keeps its badge, and the room for it,
    // until its fall has hidden it.
    const auto isUnder = [](const BoardObject& below, const TileUnit& unit) {
        const TileUnit* object = below.asUnit();
        return below.position == unit.position && &below != &unit &&
               (!object || (object->owner == Side::unittiles && unit.owner != Side::unittiles));
    };
    for (const auto& [object, view] : _views) {
        const TileUnit* unit = object->asUnit();
        if (!view || !unit)
            continue;
        int lines = 0;
        for (const auto& [below, belowView] : _views)
            if (belowView && isUnder(*below, *unit))
                lines += belowView->badgeLines();
        view->standBadgeBelow(lines);
    }
    // A figure's size moves its badge, and a badge's side the size of the figures in front.
    sideBadges();
    fitFigures();
    sideBadges();
}

void BoardView::sideBadges() {
    std::vector<UnitView*> figures;
    for (const auto& entry : _views)
        if (auto* figure = dynamic_cast<UnitView*>(entry.second.get());
            figure && !figure->isFalling() && figure->badgeBox() &&
            figure->unit().owner != Side::unittiles)
            figures.push_back(figure);
    // From the front to the back, and along each row.
    std::ranges::stable_sort(figures, [](const UnitView* one, const UnitView* other) {
        return std::tuple(-one->footing().centre.y, one->footing().centre.x) <
               std::tuple(-other->footing().centre.y, other->footing().centre.x);
    });
    // What must read of the others: a head, and the whole body of a unit that may be struck.
    std::vector<Bounds> heads;
    for (const UnitView* figure : figures)
        heads.push_back(onBoard(figure->footing(), isTarget(*figure) ? figure->restingBox()
                                                                     : figure->restingHeadBox()));
    // The badges of rocks and containers keep their corners.
    std::vector<Bounds> placed;
    for (const auto& [object, view] : _views)
        if (const auto badge = view && object->asTile() ? view->badgeBox() : std::nullopt)
            placed.push_back(onBoard(view->footing(), *badge));
    for (std::size_t index = 0; index != figures.size(); ++index) {
        UnitView& figure = *figures[index];
        const auto clashes = [&] {
            const Bounds badge = onBoard(figure.footing(), *figure.badgeBox());
            int count = 0;
            for (const Bounds& other : placed)
                count += 2 * int(badge.overlaps(other)) + int(isStackedOn(badge, other));
            for (std::size_t other = 0; other != heads.size(); ++other)
                count += 2 * int(other != index && hides(badge, heads[other]));
            return count;
        };
        figure.turnBadgeAround(false);
        if (const int own = clashes(); own > 0) {
            figure.turnBadgeAround(true);
            if (clashes() >= own)
                figure.turnBadgeAround(false);
        }
        placed.push_back(onBoard(figure.footing(), *figure.badgeBox()));
    }
}

void BoardView::fitFigures() {
    // What must read above the figures in front: the heads and badges of units, and the badges of
    // obstacles and containers, each as far back as it stands.
    struct Crown {
        const ObjectView* view;
        Bounds box;
    };
    std::vector<Crown> crowns;
    std::vector<UnitView*> figures;
    for (const auto& [object, handle] : _views) {
        if (auto* figure = dynamic_cast<UnitView*>(handle.get()); figure && !figure->isFalling())
            figures.push_back(figure);
        else if (const auto badge = handle && object->asTile() ? handle->badgeBox() : std::nullopt)
            crowns.push_back({handle.get(), onBoard(handle->footing(), *badge)});
    }
    // From the back to the front: a figure's size is settled before those in front fit to it.
    std::ranges::stable_sort(figures, {},
                             [](const UnitView* view) { return view->footing().centre.y; });
    for (UnitView* figure : figures) {
        float share = 1;
        for (const Crown& crown : crowns)
            if (crown.view->footing().centre.y < figure->footing().centre.y) {
                const bool isObstacles = crown.view->object().asTile() != nullptr;
                const float under = shareUnder(*figure, crown.box, isObstacles);
                share =
                    std::min(share, isObstacles ? std::max(under, leastShareUnderObstacle) : under);
            }
        figure->shrinkTo(std::max(share, leastCrowdShare));
        crowns.push_back({figure, onBoard(figure->footing(), figure->crownBox())});
    }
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
    if (_actor && _actor->position == square->position)
        if (ObjectView* actor = viewOf(*_actor))
            actor->tint(colorsOf(actorsTint(*_actor)));
    for (const auto& entry : _views)
        if (UnitView* figure = unitViewOf(*entry.first))
            figure->setTargeted(isTargetAt(entry.first->position));
    revealActor();
}

void BoardView::setHovered(Position position, bool isHovered) {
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
    return std::ranges::none_of(_model.getUnits(), [&square](const TileUnit* unit) {
        return !unit->died && unit->position == square.position;
    });
}

void BoardView::showAttackInfo(const BoardObject& defender, const AttackPreview& preview) {
    ObjectView* view = viewOf(defender);
    if (!view)
        return;
    if (preview.effect && !_staging.marks(*preview.effect))
        return view->hideAttackInfo();
    // The badges of the units in front, which stand beside their heads, may reach into its cell,
    // and that of the rock under it lies in it.
    std::vector<Bounds> others;
    // What a blast or a chain reaches besides the aimed square reads as its own square's only
    // off the heads that the figures in front raise into it.
    std::vector<Bounds> heads;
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
}

void BoardView::showEffects(const TileUnit& unit) {
    if (UnitView* view = unitViewOf(unit); view && !unit.died)
        for (const WeaponEffect effect : view->showEffects(_staging))
            announce(unit, effect);
}

void BoardView::announce(const TileUnit& unit, WeaponEffect effect) {
    showMessage(unit, {.title = LOC("battle.special_" + std::string(effectName(effect)))});
}

void BoardView::coverReadings(bool isCovered) {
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
        readings->cancelAnimations();
        if (time > Millis{})
            readings->animate({.time = time, .alpha = alpha});
        else
            readings->alpha = alpha;
    }
}

void BoardView::revealActor(const Step* setOut) {
    liftTargets();
    sideBadges();
    // A figure on its way may come between: it counts where it is and where it goes.
    const auto drawingOf = [this, setOut](const BoardObject& object, const ObjectView& view) {
        std::optional<Bounds> box = view.drawing();
        if (setOut && &setOut->tileUnit == &object)
            if (const auto goal = view.drawingAt(footing(setOut->to)))
                box = box ? box->united(*goal) : goal;
        return box;
    };
    // What the player is choosing among: the unit that acts and every unit that it may strike or
    // mend.
    struct Chosen {
        const ObjectView* view;
        Bounds box;
    };
    std::vector<Chosen> chosen;
    for (const auto& [object, handle] : _views) {
        const ObjectView* view = handle.get();
        const bool isChosen =
            object == _actor || (object->asUnit() && isTargetAt(object->position));
        if (const auto box = view && isChosen ? drawingOf(*object, *view) : std::nullopt)
            chosen.push_back({view, *box});
    }
    // And every marked square, which reads as free, or as its target's, only with nobody else in
    // it but a unit that is chosen too: a square on offer, or one of the way of a unit that walks.
    struct Marked {
        Position position;
        Bounds box;
    };
    std::vector<Marked> marked;
    for (const auto& [object, handle] : _views)
        if (const TileData* square = object->asTile(); handle && square && isMarked(*square))
            marked.push_back({object->position, Bounds::around(handle->footing().outline())});
    for (const auto& [object, handle] : _views) {
        ObjectView* view = handle.get();
        if (!view || (_actor && object == _actor))
            continue;
        const std::optional<Bounds> box = drawingOf(*object, *view);
        const bool isInTheWay =
            std::ranges::any_of(chosen,
                                [&](const Chosen& other) {
                                    return other.view != view &&
                                           isDrawnInFront(*view, *other.view) &&
                                           hides(box, other.box);
                                }) ||
            (object->asUnit() && !isTargetAt(object->position) &&
             std::ranges::any_of(marked, [&](const Marked& square) {
                 return square.position != object->position && hides(box, square.box);
             }));
        view->seeThrough(isInTheWay);
    }
}

bool BoardView::isTarget(const UnitView& view) const {
    return isTargetAt(view.unit().position);
}

bool BoardView::isMarked(const TileData& square) const {
    const TileMarks& marks = square.marks;
    return marks.isTarget() || marks.selectedForMovement || marks.selectedForPlayerArrange ||
           marks.selectedForNeighbourAttack;
}

bool BoardView::isTargetAt(Position position) const {
    return _model.tileAtPosition(position).marks.isTarget();
}

void BoardView::liftActor(const TileUnit* actor) {
    if (actor == _actor)
        return;
    if (actor)
        dropTarget(*actor);
    if (_acting.childCount() > 0) {
        auto& units = *_figures.child(_actorsPlace.row).asGroup();
        units.insert(std::min(_actorsPlace.inRow, units.childCount()), _acting.child(0));
    }
    _actor = actor;
    if (ObjectView* view = actor ? viewOf(*actor) : nullptr) {
        _actorsPlace = rowPlaceOf(*view);
        _acting.insert(*view);
    }
}

void BoardView::liftTargets() {
    for (const auto& [object, handle] : _views) {
        ObjectView* view = handle.get();
        if (view && object->asUnit() && object != _actor && isTargetAt(object->position))
            liftTarget(*object, *view);
        else
            dropTarget(*object);
    }
    // Among themselves the targets keep the order of their rows.
    std::vector<ObjectView*> lifted;
    for (Node* figure : _targets.children())
        lifted.push_back(dynamic_cast<ObjectView*>(figure));
    std::ranges::stable_sort(lifted, [this](const ObjectView* one, const ObjectView* other) {
        const RowPlace first = rowPlaceOf(*one);
        const RowPlace second = rowPlaceOf(*other);
        return std::tie(first.row, first.inRow) < std::tie(second.row, second.inRow);
    });
    for (ObjectView* figure : lifted)
        _targets.insert(*figure);
}

void BoardView::liftTarget(const BoardObject& unit, ObjectView& view) {
    if (_targetPlaces.contains(&unit) || !view.parent())
        return;
    Group& row = *view.parent();
    Group& keeper = row.add<Group>();
    row.insert(row.indexOf(view), keeper);
    _targetPlaces[&unit] = keeper;
    _targets.insert(view);
}

void BoardView::dropTarget(const BoardObject& unit) {
    const auto place = _targetPlaces.find(&unit);
    if (place == _targetPlaces.end())
        return;
    if (Group* keeper = place->second.get()) {
        if (ObjectView* view = viewOf(unit))
            keeper->parent()->insert(keeper->parent()->indexOf(*keeper), *view);
        keeper->remove();
    }
    _targetPlaces.erase(place);
}

BoardView::RowPlace BoardView::rowPlaceOf(const ObjectView& view) const {
    if (view.parent() == &_acting)
        return _actorsPlace;
    if (view.parent() == &_targets)
        if (const auto place = _targetPlaces.find(&view.object()); place != _targetPlaces.end())
            if (const Group* keeper = place->second.get())
                return rowPlaceOf(*keeper);

    return rowPlaceOf(static_cast<const Node&>(view));
}

BoardView::RowPlace BoardView::rowPlaceOf(const Node& inRow) const {
    const Group& row = *inRow.parent();
    return {_figures.indexOf(row), row.indexOf(inRow)};
}

const Node* BoardView::actingFigure() const {
    const ObjectView* actor = _actor ? viewOf(*_actor) : nullptr;
    return actor ? actor->standing() : nullptr;
}

bool BoardView::isActorsSquare(const Node& node) const {
    return _actor && node.name == squareName(_actor->position) && node.isWithin(*this);
}

bool BoardView::isOfTheActorOnItsWay(const Node& cover, const Node& covered) const {
    const ObjectView* actor = _actor ? viewOf(*_actor) : nullptr;
    const bool isSquare = std::ranges::any_of(_views, [&covered](const auto& entry) {
        return entry.first->asTile() && covered.name == squareName(entry.first->position);
    });
    return actor && _model.isBusy() && isSquare && covered.isWithin(*this) && actor->draws(cover);
}

bool BoardView::isDrawnInFront(const ObjectView& view, const ObjectView& of) const {
    const RowPlace place = rowPlaceOf(view);
    const RowPlace other = rowPlaceOf(of);
    // Out of its row, a lifted actor leaves its place there to the figure that stood after it.
    const bool takesItsPlace = of.parent() == &_acting && place.inRow == other.inRow;
    return place.row > other.row ||
           (place.row == other.row && (place.inRow > other.inRow || takesItsPlace));
}

std::optional<Vec2> BoardView::messagePointOf(const ObjectView& view) {
    if (!view.parent())
        return std::nullopt;
    const Vec2 above = view.position() - Vec2{0, messageHeight * view.yScale};
    return view.parent()->stageTransform().apply(above);
}

void BoardView::showMessage(const BoardObject& object, const ResultInfo& message) {
    const auto found = _views.find(&object);
    if (found == _views.end() || !found->second)
        return;
    _messages.show(message, [view = found->second]() -> std::optional<Vec2> {
        return view ? messagePointOf(*view) : std::nullopt;
    });
}

FloatingMessages::Taken BoardView::whatIsRead() const {
    FloatingMessages::Taken taken;
    for (const auto& [object, view] : _views) {
        if (!view)
            continue;
        // A unit is marked by its square: one that may be struck or mended is read whole.
        const TileMarks marks = _model.tileAtPosition(object->position).marks;
        const bool isOfferedSquare =
            object->asTile() && (marks.selectedForMovement || marks.selectedForPlayerArrange ||
                                 marks.selectedForNeighbourAttack);
        const bool isChosen = object == _actor || marks.isTarget();
        const auto* unit = object->asUnit();
        const auto head =
            unit && !unit->died && view->isShown() ? messagePointOf(*view) : std::nullopt;
        if (head)
            taken.heads.push_back(*head);
        const ObjectView::ReadBoxes boxes = view->readBoxes(isChosen || isOfferedSquare);
        std::ranges::copy(boxes.read, std::back_inserter(taken.read));
        if (!boxes.figure)
            continue;
        (isChosen ? taken.read : taken.figures).push_back(*boxes.figure);
        // A message may lie over a body where nothing nearer is free, never over a head.
        if (const auto* figure = dynamic_cast<const UnitView*>(view.get()); head && figure)
            if (const auto headBox = figure->headBox())
                taken.read.push_back(*headBox);
    }
    // Around the board: the panels, texts and controls of the scene, which lie above the board.
    // The messages themselves are not among them: each keeps clear of those placed before it, but
    // none of its own plate or line, or it would flee itself.
    engine::Engine::current().root().walk([&](const Node& node) {
        if (node.isWithin(*this) || node.isWithin(_messages) || !node.isShown() ||
            !gameui::isOnTopScreen(node))
            return;
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        const bool isRead = node.isTouchable() || (text && !text->text().empty()) ||
                            dynamic_cast<const engine::Shape*>(&node);
        if (const auto box = isRead ? node.visibleBounds() : std::nullopt)
            if (!ui::isBackdrop(node, *box))
                taken.read.push_back(*box);
    });
    return taken;
}

} // namespace orbivane::battle

namespace orbivane::battle {

std::vector<const UnitView*> BoardView::unitViews() const {
    std::vector<const UnitView*> views;
    for (const auto& entry : _views)
        if (const auto* view = dynamic_cast<const UnitView*>(entry.second.get());
            view && !view->isFalling() && view->isShown())
            views.push_back(view);
    return views;
}

bool BoardView::mayHideHead(const Node& node) const {
    const ObjectView* actor = _actor ? viewOf(*_actor) : nullptr;
    return (node.isWithin(_figures) || node.isWithin(_liftedCells) || node.isWithin(_liftedRims) ||
            node.isWithin(_badges)) &&
           !(actor && actor->draws(node));
}

std::vector<BoardView::UnitInSight> BoardView::unitsInSight() const {
    std::vector<UnitInSight> units;
    for (const UnitView* view : unitViews())
        if (view->parent() != &_acting && !view->isSeenThrough())
            units.push_back({view, view->standing(), view->hpBadge()});
    return units;
}

std::vector<BoardView::SquareOnOffer> BoardView::squaresOnOffer() const {
    std::vector<SquareOnOffer> squares;
    for (const auto& [object, view] : _views) {
        if (!object->asTile() || !view || !view->isCellLifted())
            continue;
        SquareOnOffer square{.cell = &view->cellNode()};
        for (const auto& [other, otherView] : _views)
            if (otherView && other->asUnit() && !other->died && other->position == object->position)
                square.occupant = otherView->standing();
        squares.push_back(square);
    }
    return squares;
}

} // namespace orbivane::battle
