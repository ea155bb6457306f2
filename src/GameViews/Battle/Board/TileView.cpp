#include "GameViews/Battle/Board/TileView.hpp"

#include "BusinessLayer/BaseObjects/BaseSpaceBodies/PlanetType.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <cmath>

namespace orbivane::battle {
namespace {

// Of the square's size
constexpr float obstacleShare = 0.9f * 1.3f;
constexpr float puddleShare = 0.5f * 1.3f;
constexpr float obstacleLift = 11;
constexpr float bodyHeight = 22;

/// Rocks and holes look as the planet does; containers and puddles are the same everywhere.
std::string picturePath(const TileType& type, const PlanetType* planetType) {
    if (type.group != TileGroup::mountain && type.group != TileGroup::freezeMountain)
        return "GameResources/planets/" + type.imageName + "@2x.png";
    return planetType ? planetType->battleTileBg(type.imageName) : ui::blankImage;
}

} // namespace

std::string squareName(Position position) {
    return "square-" + position.text();
}

TileView::TileView(const ViewLayers& layers, const LiftLayers& lift, const TileData& tile,
                   TapAction onTap)
    : ObjectView(layers, tile, "b-cell", &lift), _tile(tile) {
    cell().name = squareName(tile.position);
    takeTaps(cell(), std::move(onTap));
}

Vec2 TileView::bodyPoint() const {
    return position() - Vec2{0, bodyHeight * yScale};
}

void TileView::updateTileTypeInfo(const PlanetType* planetType, bool animated) {
    if (_typeView)
        _typeView->remove();
    if (_tile.isDestroyable())
        updateHp();
    else
        hideHp();

    const TileType& type = *_tile.tileType;
    if (type.group == TileGroup::grass)
        return;
    const float share = type.group == TileGroup::damage ? puddleShare : obstacleShare;
    _typeView = ui::createImageRect({.group = this,
                                     .image = picturePath(type, planetType),
                                     .y = -obstacleLift,
                                     .width = share * squareSize.width,
                                     .height = share * squareSize.height});
    if (animated)
        _typeView->animateFrom({.time = 500ms, .alpha = 0});
}

void TileView::shake() {
    if (!_typeView)
        return;
    Image& picture = *_typeView;
    picture.animate({.time = 260ms, .onUpdate = [&picture](float share) {
                         picture.x = 6 * (1 - share) * std::sin(share * 6 * engine::pi);
                     }});
}

void TileView::onDied() {
    hideHp();
    Image* rubble = std::exchange(_typeView, nullptr).get();
    if (rubble)
        rubble->animate({.time = 220ms,
                         .y = 0,
                         .xScale = 1.15f,
                         .yScale = 0.6f,
                         .alpha = 0,
                         .onComplete = [rubble] { rubble->remove(); }});
}

/// The droids wear their badges left of their heads, and mostly stand in the left half; the
/// enemies wear theirs to the right, in the right half. An obstacle's badge keeps to the other
/// corner of its cell, where it neither stacks on the badge of a figure in front nor lies on its
/// head, so that the figure need not shrink under it.
Vec2 TileView::badgePlace(const Footing& footing, int linesAbove) const {
    return cornerBadgePlace(footing, linesAbove, _tile.position.x <= boardWidth / 2);
}

} // namespace orbivane::battle
