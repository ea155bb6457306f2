// Which figures stand out of their rows while a unit acts, and which fade to ghosts to let them
// and the squares on offer be seen.
#include "GameViews/Battle/Board/BoardView.hpp"

#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Board/Covering.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orbivane::battle {
namespace {

/// Of the height of one of the player's figures, from the top, what must read where the staging
/// asks for it.
constexpr float ownReadShare = 2.0f / 3;

} // namespace

void BoardView::revealActor(const Step* setOut) {
    liftTargets();
    // The unit that acts and those that it may strike or mend stand smaller where they would
    // hide one another, since none of them may fade: at once, as their badges move at once.
    fitFigures(false);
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
    // And, where the staging asks for it, the head and body of each of the player's units: a tall
    // plume above a hidden face does not say who stands there.
    std::vector<Chosen> ownUppers;
    if (_staging.ghostsOverOwnSide)
        for (const UnitView* figure : unitViews())
            if (const auto box =
                    figure->unit().owner == Side::me ? figure->drawing() : std::nullopt)
                ownUppers.push_back({figure,
                                     {box->left, box->top, box->right,
                                      std::lerp(box->top, box->bottom, ownReadShare)}});
    for (const auto& [object, handle] : _views) {
        ObjectView* view = handle.get();
        if (!view || (_actor && object == _actor))
            continue;
        const std::optional<Bounds> box = drawingOf(*object, *view);
        const bool isStrikable = object->asUnit() && isTargetAt(object->position);
        const auto hidesOwnUnit = [&](const Chosen& own) {
            return !isStrikable && object->asUnit() && own.view != view &&
                   isDrawnInFront(*view, *own.view) && hides(box, own.box);
        };
        // A unit that may be struck is read itself: it fades for the unit that acts, never for
        // another that may be struck, whose head the fitting leaves above it.
        const ObjectView* actor = _actor ? viewOf(*_actor) : nullptr;
        const bool isInTheWay =
            std::ranges::any_of(chosen,
                                [&](const Chosen& other) {
                                    return (!isStrikable || other.view == actor) &&
                                           other.view != view &&
                                           isDrawnInFront(*view, *other.view) &&
                                           hides(box, other.box);
                                }) ||
            (object->asUnit() && !isTargetAt(object->position) &&
             std::ranges::any_of(marked, [&](const Marked& square) {
                 return square.position != object->position && hides(box, square.box);
             }));
        view->seeThrough(isInTheWay || std::ranges::any_of(ownUppers, hidesOwnUnit));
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

bool BoardView::mayHideActor(const Node& node) const {
    const ObjectView* actor = _actor ? viewOf(*_actor) : nullptr;
    return (standsOnBoard(node) || node.isWithin(_liftedCells) || node.isWithin(_liftedRims) ||
            node.isWithin(_heldCell)) &&
           !(actor && actor->draws(node));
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

} // namespace orbivane::battle
