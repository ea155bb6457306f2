#include "GameViews/Battle/Board/ObjectView.hpp"

#include "GameViews/Battle/Board/Badges.hpp"
#include "Utils/audio.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbivane::battle {
namespace {

/// From the top left corner of the cell to the health badge's, inside the cell.
constexpr float badgeInset = 6;
/// From the badge's top left to its place: half of its icon across, half of a line down.
constexpr Vec2 badgeReach{15, 10};
/// From the badge's top left to the bottom of the icon of its second line.
constexpr float badgeDepth = 52;
/// From the cell's outline to a preview, before the row's scale.
constexpr float previewMargin = 4;
/// A spread preview is smaller than the aimed square's, which is the shot's own, so that a chain's
/// links read as less than its target and leave the figures around it more room.
constexpr float spreadShare = 0.72f;
constexpr Millis tapRest = 300ms;
/// Of a lifted cell's fill, how much lies over the figures in front: a light veil, so that they
/// keep their own colours (a flier or a tall figure reaches well into the square behind it) and
/// the square still reads as marked through them.
constexpr float veilOpacity = 0.3f;
/// Of a figure seen through, as much as keeps it itself, and lets the one behind it read whole.
constexpr float ghostAlpha = 0.35f;
/// The ground of a battle, as it shows through a cell's fill on average: a cell held whole mixes
/// it in, so that it takes the colour of the other cells of its tint.
constexpr Color groundUnderCells = Color::hex(0x564e82);
constexpr Millis ghostFade = 150ms;
constexpr const char* ghosting = "ghost";

Image& addCellImage(Group& layer, std::string_view name) {
    return ui::createImageRect({.group = layer,
                                .image = battleImage(name),
                                .width = squareSize.width,
                                .height = squareSize.height,
                                .hide = true});
}

/// The cell of a square that may lie over the figures in front of it, and leaves to them the
/// touches that they take.
class LiftableCell final : public Image {
public:
    LiftableCell(std::string_view name, std::function<bool(Vec2)> isTakenAt)
        : Image(
              {.path = battleImage(name), .width = squareSize.width, .height = squareSize.height}),
          _isTakenAt(std::move(isTakenAt)) {
        isVisible = false;
    }

    bool covers(Vec2 point) const override {
        return Image::covers(point) &&
               (_isAskedWhatItHides || !(_isTakenAt && _isTakenAt(toStage(point))));
    }

    /// It hides what lies under it wherever it draws, touches aside.
    float opacityAt(Vec2 point) const override {
        _isAskedWhatItHides = true;
        const float opacity = Image::opacityAt(point);
        _isAskedWhatItHides = false;
        return opacity;
    }

private:
    std::function<bool(Vec2)> _isTakenAt;
    mutable bool _isAskedWhatItHides = false;
};

Image& addCell(Group& layer, std::string_view name, const LiftLayers* lift) {
    if (!lift)
        return addCellImage(layer, name);
    return layer.add<LiftableCell>(name, lift->isTakenAt);
}

} // namespace

/// The health badge keeps to the top left of its own cell, inside the column, however much the
/// row magnifies what stands on the cell; in the units of the figure. A unit on an obstacle that
/// shows its own badge stands its badge below that one, by as many lines as that one has.
Vec2 ObjectView::badgePlace(const Footing& footing, int linesAbove) const {
    return cornerBadgePlace(footing, linesAbove, false);
}

Vec2 ObjectView::cornerBadgePlace(const Footing& footing, int linesAbove, bool isOnRight) const {
    const float magnified = footing.figureScale / footing.scale;
    const Bounds cell = Bounds::centered(squareSize);
    const float drop = float(linesAbove) * hpLinePitch;
    // The cell's sides lean: a side right of the middle comes nearer as it goes down, so the badge
    // keeps inside it down to its lowest line.
    const float depth =
        std::min(1.0f, (badgeInset + (drop + badgeDepth) * magnified) / cell.height());
    if (!isOnRight) {
        const float leftSide = std::max(
            footing.corners[0].x, std::lerp(footing.corners[0].x, footing.corners[3].x, depth));
        const Vec2 corner{cell.left + leftSide + badgeInset, cell.top + badgeInset};
        return corner / magnified + badgeReach + Vec2{0, drop};
    }
    const float rightSide = std::min(footing.corners[1].x,
                                     std::lerp(footing.corners[1].x, footing.corners[2].x, depth));
    const Vec2 corner{cell.right + rightSide - badgeInset, cell.top + badgeInset};
    const float width = badgeExtent() ? badgeExtent()->right : 0;
    return corner / magnified + Vec2{-badgeReach.x - width, badgeReach.y + drop};
}

namespace {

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
                       std::string_view cellImage, const LiftLayers* lift)
    : _object(object), _background(addCell(layers.cells, cellImage, lift)),
      _rim(addCellImage(layers.rims, std::string(cellImage) + "-rim")), _cells(layers.cells),
      _rims(layers.rims), _overhead(layers.badges.add<Group>()), _unitInfo(_overhead.add<Group>()),
      _attackInfoView(layers.previews.add<Group>()) {
    if (lift) {
        _lift.emplace(*lift);
        _ground = &addCellImage(layers.cells, cellImage);
    }
}

void ObjectView::place(const Footing& footing) {
    _footing = footing;
    for (Image* part : {&_background, &_rim, _ground}) {
        if (!part)
            continue;
        part->moveTo(footing.centre);
        part->setScale(footing.scale);
        part->corners = footing.corners;
    }
    for (Group* part : {static_cast<Group*>(this), &_overhead}) {
        part->moveTo(footing.centre);
        part->setScale(footing.figureScale);
    }
    placeBadge();
    // The preview stands with what it is for, so that it reads as the square's own.
    _attackInfoView.moveTo(footing.centre);
}

std::optional<Bounds> ObjectView::drawingAt(const Footing& footing) const {
    const Node* figure = standing();
    if (!figure || !figure->isVisible)
        return std::nullopt;
    const Bounds local = figure->bounds();
    const auto place = [&footing](Vec2 point) {
        return footing.centre + point * footing.figureScale;
    };
    const Vec2 topLeft = place({local.left, local.top});
    const Vec2 bottomRight = place({local.right, local.bottom});
    return Bounds{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ObjectView::seeThrough(bool isSeenThrough) {
    if (std::exchange(_isSeenThrough, isSeenThrough) == isSeenThrough)
        return;
    cancelAnimations(ghosting);
    // It gives way at once, so that what it hid reads from the moment that it is chosen, and
    // comes back gently.
    if (isSeenThrough)
        alpha = ghostAlpha;
    else
        animate({.time = ghostFade, .alpha = 1, .tag = ghosting});
}

float ObjectView::seenThroughAlpha() const {
    return _isSeenThrough ? ghostAlpha : 1;
}

void ObjectView::tint(const CellColors& cell) {
    _colors = cell;
    paintCell();
}

void ObjectView::liftCell(bool isLifted, bool isRimLeft) {
    const bool isRimLifted = isLifted && !isRimLeft;
    if (!_lift || (_isLifted == isLifted && _isRimLifted == isRimLifted))
        return;
    _isLifted = isLifted;
    _isRimLifted = isRimLifted;
    placeCell();
    paintCell();
}

void ObjectView::holdCellWhole(bool isWhole) {
    if (std::exchange(_isHeldWhole, isWhole) == isWhole)
        return;
    placeCell();
    paintCell();
}

void ObjectView::placeCell() {
    if (!_lift)
        return;
    const bool isHeld = _isLifted && _isHeldWhole;
    (isHeld ? _lift->held : _isLifted ? _lift->cells : _cells).insert(_background);
    (isHeld && _isRimLifted ? _lift->held : _isRimLifted ? _lift->rims : _rims).insert(_rim);
}

void ObjectView::paintCell() {
    Color fill = _colors.fill;
    if (_isLifted && _isHeldWhole && fill.a > 0) {
        const auto mixed = [a = fill.a](float own, float ground) {
            return std::lerp(ground, own, a);
        };
        fill = {mixed(fill.r, groundUnderCells.r), mixed(fill.g, groundUnderCells.g),
                mixed(fill.b, groundUnderCells.b), 1};
    }
    const bool splits = _isLifted && fill.a > veilOpacity && fill.a < 1;
    if (_ground) {
        // Laid over each other, the ground's part and the veil cover the ground as the whole fill.
        _ground->color = fill.withAlpha(1 - (1 - fill.a) / (1 - veilOpacity));
        _ground->isVisible = splits;
    }
    if (splits)
        fill = fill.withAlpha(veilOpacity);
    _background.color = fill;
    _background.isVisible = fill.a > 0;
    _rim.color = _colors.rim;
    _rim.isVisible = _colors.rim.a > 0;
}

void ObjectView::updateHp() {
    hideHp();
    const Hp hp = _object.getHp();
    createHpBadge(_unitInfo, hp);
    _badgeLines = int(hp.kHpArmor.has_value()) + int(hp.kHpLife.has_value());
    placeBadge();
}

std::optional<Bounds> ObjectView::badgeBox() const {
    const auto box = _unitInfo.extent();
    if (!box)
        return std::nullopt;
    return Bounds{box->left + _unitInfo.x, box->top + _unitInfo.y, box->right + _unitInfo.x,
                  box->bottom + _unitInfo.y};
}

void ObjectView::placeBadge() {
    _unitInfo.moveTo(badgePlace(_footing, _linesAboveBadge));
}

void ObjectView::updateResponse(int chance) {
    hideHp();
    createResponseBadge(_unitInfo, chance);
    _badgeLines = 1;
    placeBadge();
}

void ObjectView::hideHp() {
    _unitInfo.clear();
    _badgeLines = 0;
}

void ObjectView::standBadgeBelow(int lines) {
    if (std::exchange(_linesAboveBadge, lines) != lines)
        placeBadge();
}

std::optional<Bounds> ObjectView::hpBadgeBox() const {
    return _unitInfo.extent() ? std::optional(_unitInfo.stageBounds()) : std::nullopt;
}

void ObjectView::showAttackInfo(const AttackPreview& preview, const std::vector<Bounds>& others,
                                const std::vector<Bounds>& heads) {
    hideAttackInfo();
    auto& badge = _attackInfoView.add<Group>({.name = "preview"});
    CellRoom room{.inside = insideOf(_footing), .largest = preview.isSpread ? spreadShare : 1};
    for (const Bounds& head : heads)
        room.heads.push_back(fromCentre(_footing).apply(head));
    if (_unitInfo.extent()) {
        // The obstacle's badge above this one is as much taken.
        Bounds taken = _unitInfo.bounds();
        taken.top -= float(_linesAboveBadge) * hpLinePitch;
        room.taken.push_back((fromCentre(_footing) * _overhead.transform()).apply(taken));
    }
    for (const Bounds& other : others)
        room.taken.push_back(fromCentre(_footing).apply(other));
    fitAttackBadge(badge, preview, room);
    badge.animateFrom({.time = 140ms, .scale = 0.6f * badge.xScale, .easing = Easing::outBack});
}

void ObjectView::hideAttackInfo() {
    _attackInfoView.clear();
}

ObjectView::ReadBoxes ObjectView::readBoxes(bool withCell) const {
    ReadBoxes boxes{.figure = standing() ? standing()->visibleBounds() : std::nullopt};
    for (const Node* part :
         {static_cast<const Node*>(&_overhead), static_cast<const Node*>(&_attackInfoView)})
        if (const auto box = part->visibleBounds())
            boxes.read.push_back(*box);
    if (withCell)
        boxes.read.push_back(_background.stageBounds());
    return boxes;
}

void ObjectView::takeTaps(Node& area, TapAction action) {
    area.onTapAt([this, action = std::move(action)](Vec2 point) {
        if (_rest.active())
            return;
        _rest = after(tapRest, [] {});
        action(point);
        playSound(sounds::interface::clickTap);
    });
}

void ObjectView::didRemove() {
    for (Node* part :
         std::initializer_list<Node*>{&_background, &_rim, _ground, &_overhead, &_attackInfoView})
        if (part)
            part->remove();
}

} // namespace orbivane::battle
