// What the player reads on the board: where hit messages stand, and what they and the check of
// what hides what must keep clear of.
#include "GameViews/Battle/Board/BoardView.hpp"

#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "Utils/ui/Backdrop.hpp"

#include <algorithm>
#include <iterator>

namespace orbivane::battle {
namespace {

constexpr float messageHeight = 140;

} // namespace

std::optional<Vec2> BoardView::messagePointOf(const ObjectView& view) {
    if (!view.parent())
        return std::nullopt;
    // A square points from the top of what stands on it, or from its middle: above it lies the
    // square behind.
    if (view.object().asTile()) {
        const Node* figure = view.standing();
        if (const auto drawn = figure ? figure->visibleBounds() : std::nullopt)
            return Vec2{drawn->center().x, drawn->top};
        return view.parent()->stageTransform().apply(view.position());
    }
    const Vec2 above = view.position() - Vec2{0, messageHeight * view.yScale};
    return view.parent()->stageTransform().apply(above);
}

void BoardView::showMessage(const BoardObject& object, const ResultInfo& message) {
    const auto found = _views.find(&object);
    if (found == _views.end() || !found->second)
        return;
    _messages.show(message, found->second.get(), [view = found->second]() -> std::optional<Vec2> {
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
        const auto* figure = dynamic_cast<const UnitView*>(view.get());
        const auto headBox = head && figure ? figure->headBox() : std::nullopt;
        if (head)
            taken.heads.push_back({*head, headBox, view.get()});
        // A message may lie over a body where nothing nearer is free, never over a head, nor a
        // face where it stands lower, as on a beast.
        if (headBox)
            taken.read.push_back(*headBox);
        if (const auto face = head && figure ? figure->faceBox() : std::nullopt)
            taken.read.push_back(*face);
        const ObjectView::ReadBoxes boxes = view->readBoxes(isChosen || isOfferedSquare);
        std::ranges::copy(boxes.read, std::back_inserter(taken.read));
        if (!boxes.figure)
            continue;
        // A unit that may be struck or mended is read whole, as the player chooses it; the one that
        // acts is ordered by its controls, and a message may lie over its body too.
        if (marks.isTarget())
            taken.read.push_back(*boxes.figure);
        else
            taken.figures.push_back({*boxes.figure, unit ? view.get() : nullptr});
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
