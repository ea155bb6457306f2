// How figures and badges make room for one another on a crowded board.
#include "GameViews/Battle/Board/BoardView.hpp"

#include "GameViews/Battle/Board/Badges.hpp"
#include "GameViews/Battle/Board/Covering.hpp"

#include <algorithm>
#include <tuple>

namespace orbivane::battle {
namespace {

/// Between the top of a figure in front and the chin of the one behind it, in its units.
constexpr float headClearance = 9;
/// A figure shrinks no further on a crowded board, or it would read as another kind of unit.
constexpr float leastCrowdShare = 0.55f;
/// An obstacle's badge asks less of a figure in front: it lies above every figure, so at worst it
/// covers a little of the head, where a unit behind would be lost whole.
constexpr float leastShareUnderObstacle = 0.85f;
/// Two badges whose middles stand nearer than this across, with less than `badgeStackGap` between
/// them up or down, read as one unit's.
constexpr float badgeColumnReach = 40;
constexpr float badgeStackGap = 4 * hpLinePitch;
/// A badge must stand this much nearer its own head than any other's, in points, to read as its
/// own while the figures sway as they stand.
constexpr float plainlyNearer = 6;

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

/// How far a point lies from a box: none inside it.
float distanceTo(const Bounds& box, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, box.left, box.right),
                       std::clamp(point.y, box.top, box.bottom)};
    return (point - nearest).length();
}

bool isStackedOn(const Bounds& badge, const Bounds& other) {
    const float gap = std::max(badge.top - other.bottom, other.top - badge.bottom);
    return gap < badgeStackGap && std::abs(badge.center().x - other.center().x) < badgeColumnReach;
}

} // namespace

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
    // What must read of the others: a head, and the whole body of a unit that may be struck, on
    // which a badge may not lie by any width.
    std::vector<Bounds> heads;
    std::vector<Bounds> headsAlone;
    for (const UnitView* figure : figures) {
        headsAlone.push_back(onBoard(figure->footing(), figure->restingHeadBox()));
        heads.push_back(isTarget(*figure) ? onBoard(figure->footing(), figure->restingBox())
                                          : headsAlone.back());
    }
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
            // A badge nearer another unit's head than its own reads as that one's.
            const float ownDistance = distanceTo(headsAlone[index], badge.center());
            for (std::size_t other = 0; other != heads.size(); ++other)
                if (other != index && figures[other]->unit().position != figure.unit().position)
                    count += 2 * int(isTarget(*figures[other]) ? badge.overlaps(heads[other])
                                                               : hides(badge, heads[other])) +
                             2 * int(distanceTo(headsAlone[other], badge.center()) <
                                     ownDistance + plainlyNearer);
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

void BoardView::fitFigures(bool isGradual) {
    // What must read above the figures in front: the heads and badges of units, and the badges of
    // obstacles and containers, each as far back as it stands.
    struct Crown {
        const ObjectView* view;
        Bounds box;
        /// What must read of it above a figure in front that may not fade to a ghost, the unit
        /// that acts or another that may be struck or mended: its whole figure, while it may be
        /// struck or mended too.
        Bounds chosenBox;
    };
    const auto isChosen = [this](const UnitView& figure) {
        return &figure.unit() == _actor || isTarget(figure);
    };
    std::vector<Crown> crowns;
    std::vector<UnitView*> figures;
    for (const auto& [object, handle] : _views) {
        if (auto* figure = dynamic_cast<UnitView*>(handle.get()); figure && !figure->isFalling())
            figures.push_back(figure);
        else if (const auto badge = handle && object->asTile() ? handle->badgeBox() : std::nullopt)
            crowns.push_back({handle.get(), onBoard(handle->footing(), *badge),
                              onBoard(handle->footing(), *badge)});
    }
    // From the back to the front: a figure's size is settled before those in front fit to it.
    std::ranges::stable_sort(figures, {},
                             [](const UnitView* view) { return view->footing().centre.y; });
    for (UnitView* figure : figures) {
        float share = 1;
        for (const Crown& crown : crowns)
            if (crown.view->footing().centre.y < figure->footing().centre.y) {
                const bool isObstacles = crown.view->object().asTile() != nullptr;
                const float under = shareUnder(
                    *figure, isChosen(*figure) ? crown.chosenBox : crown.box, isObstacles);
                share =
                    std::min(share, isObstacles ? std::max(under, leastShareUnderObstacle) : under);
            }
        figure->shrinkTo(std::max(share, leastCrowdShare), isGradual);
        const Bounds crown = onBoard(figure->footing(), figure->crownBox());
        crowns.push_back({figure, crown,
                          isTarget(*figure)
                              ? crown.united(onBoard(figure->footing(), figure->restingBox()))
                              : crown});
    }
}

} // namespace orbivane::battle
