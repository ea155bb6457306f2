#include "GameViews/Battle/Board/ObjectView.hpp"

#include "GameViews/Battle/Board/Badges.hpp"
#include "Utils/audio.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::battle {
namespace {

/// From the top left corner of the cell to the health badge's, inside the cell.
constexpr float badgeInset = 6;
/// From the badge's top left to its place: half of its icon across, half of a line down.
constexpr Vec2 badgeReach{15, 10};
/// From the cell's outline to a preview, before the row's scale.
constexpr float previewMargin = 4;
constexpr float previewTokenSide = 60;
constexpr Millis tapRest = 300ms;

Image& addCellImage(Group& layer, std::string_view name) {
    return ui::createImageRect({.group = layer,
                                .image = battleImage(name),
                                .width = squareSize.width,
                                .height = squareSize.height,
                                .hide = true});
}

/// The health badge keeps to the top left of its own cell, inside the column, however much the
/// row magnifies what stands on the cell; in the units of the figure.
Vec2 badgePlaceFor(const Footing& footing) {
    const float magnified = footing.figureScale / footing.scale;
    const Bounds cell = Bounds::centered(squareSize);
    const Vec2 corner{cell.left + footing.corners[0].x + badgeInset, cell.top + badgeInset};
    return corner / magnified + badgeReach;
}

/// From the board to the cell's centre.
engine::Transform fromCentre(const Footing& footing) {
    return engine::Transform::of(Vec2{} - footing.centre);
}

/// Inside the cell's outline: its sides lean, so the narrower end counts.
Bounds insideOf(const Footing& footing) {
    const engine::Quad outline = footing.outline();
    const Bounds inside{std::max(outline[0].x, outline[3].x), outline[0].y,
                        std::min(outline[1].x, outline[2].x), outline[3].y};
    return fromCentre(footing).apply(inside).grown(-previewMargin * footing.scale);
}

} // namespace

ObjectView::ObjectView(const ViewLayers& layers, const BoardObject& object,
                       std::string_view cellImage)
    : _object(object), _background(addCellImage(layers.cells, cellImage)),
      _rim(addCellImage(layers.rims, std::string(cellImage) + "-rim")), _cells(layers.cells),
      _rims(layers.rims), _overhead(layers.badges.add<Group>()), _unitInfo(_overhead.add<Group>()),
      _attackInfoView(layers.previews.add<Group>()) {}

void ObjectView::place(const Footing& footing) {
    _footing = footing;
    for (Image* part : {&_background, &_rim}) {
        part->moveTo(footing.centre);
        part->setScale(footing.scale);
        part->corners = footing.corners;
    }
    for (Group* part : {static_cast<Group*>(this), &_overhead}) {
        part->moveTo(footing.centre);
        part->setScale(footing.figureScale);
    }
    _unitInfo.moveTo(badgePlaceFor(footing));
    // The preview stands with what it is for, so that it reads as the square's own.
    _attackInfoView.moveTo(footing.centre);
}

void ObjectView::tint(const CellColors& cell) {
    _background.color = cell.fill;
    _background.isVisible = cell.fill.a > 0;
    _rim.color = cell.rim;
    _rim.isVisible = cell.rim.a > 0;
}

void ObjectView::raiseCell(Group* layer) {
    (layer ? *layer : _cells).insert(_background);
    (layer ? *layer : _rims).insert(_rim);
}

void ObjectView::updateHp() {
    hideHp();
    createHpBadge(_unitInfo, _object.getHp());
}

void ObjectView::updateResponse(int chance) {
    hideHp();
    createResponseBadge(_unitInfo, chance);
}

std::optional<Bounds> ObjectView::hpBadgeBox() const {
    return _unitInfo.extent() ? std::optional(_unitInfo.stageBounds()) : std::nullopt;
}

void ObjectView::showAttackInfo(const AttackPreview& preview) {
    hideAttackInfo();
    auto& badge = _attackInfoView.add<Group>({.name = "preview"});
    if (preview.effect)
        createEffectToken(badge, *preview.effect, previewTokenSide);
    else
        createAttackBadge(badge, preview);
    CellRoom room{.inside = insideOf(_footing)};
    if (_unitInfo.extent())
        room.taken = (fromCentre(_footing) * _overhead.transform()).apply(_unitInfo.bounds());
    fitIntoCell(badge, room);
    badge.animateFrom({.time = 140ms, .scale = 0.6f * badge.xScale, .easing = Easing::outBack});
}

void ObjectView::hideAttackInfo() {
    _attackInfoView.clear();
}

void ObjectView::takeTaps(Node& area, Callback action) {
    area.onTap([this, action = std::move(action)] {
        if (_rest.active())
            return;
        _rest = after(tapRest, [] {});
        action();
        playSound(sounds::interface::clickTap);
    });
}

void ObjectView::didRemove() {
    for (Node* part :
         std::initializer_list<Node*>{&_background, &_rim, &_overhead, &_attackInfoView})
        part->remove();
}

} // namespace orbivane::battle
