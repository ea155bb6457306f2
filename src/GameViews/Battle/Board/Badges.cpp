#include "GameViews/Battle/Board/Badges.hpp"

#include "Utils/ui/ImageRect.hpp"
#include "Utils/ui/Label.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace orbivane::battle {
namespace {

// Shares of a plate's height
constexpr float endShare = 0.6f;
constexpr float textMarginShare = 0.32f;
/// Slices overlap, so that no seam shows at a fractional scale.
constexpr float sliceOverlap = 0.75f;

/// The two icons of a preview touch a little, as those of a health badge do.
constexpr float previewLinePitch = 34;
/// Between the chance and the damage of a preview on one line.
constexpr float spreadPlateGap = 4;
/// Between a preview and the health badge beside or above it.
constexpr float previewGap = 3;
constexpr float glyphShare = 0.68f;
/// The damage that a shot would do to one's own side reads in the colour of a hurt figure.
constexpr Color ownHarmColor = Color::hex(0xff6a58);
/// Of the effect that a preview promises in place of damage.
constexpr float effectTokenSide = 60;

PlateOptions previewPlate(const char* icon, std::string text) {
    return {.icon = ui::interfaceImage(icon),
            .text = std::move(text),
            .height = 30,
            .iconSide = 45,
            .textSize = 24};
}

void addSlices(Group& plate, const PlateOptions& options, float length) {
    const float end = endShare * options.height;
    const auto addSlice = [&](char part, float left, float width) {
        ui::createImageRect(
            {.group = plate,
             .image = battleImage(fmt::format("b-info{}-{}", options.isGreen ? "g" : "", part)),
             .x = left,
             .width = width,
             .height = options.height,
             .align = anchors::left});
    };
    addSlice('l', 0, end);
    addSlice('r', length - end, end);
    addSlice('c', end - sliceOverlap, length - 2 * (end - sliceOverlap));
}

} // namespace

std::string battleImage(std::string_view name) {
    return ui::interfaceImage(fmt::format("battle/{}", name));
}

Group& createPlate(Group& group, const PlateOptions& options) {
    auto& plate = group.add<Group>({.x = options.position.x, .y = options.position.y});
    const float margin = textMarginShare * options.height;
    const float margins = options.iconSide / 2 + margin;
    auto& text = ui::createText({.group = plate,
                                 .text = options.text,
                                 .size = options.textSize,
                                 .color = options.textColor,
                                 .font = pFont::panel,
                                 .align = anchors::right,
                                 .maxWidth = std::max(0.0f, options.length - margins)});
    const float length = options.length > 0 ? options.length : margins + text.width();
    addSlices(plate, options, length);
    text.x = length - margin;
    text.toFront();
    ui::createImageRect({.group = plate,
                         .image = options.icon,
                         .width = options.iconSide,
                         .height = options.iconSide});
    return plate;
}

void createHpBadge(Group& group, const Hp& hp) {
    auto& badge = group.add<Group>({.name = ui::badgeName});
    float y = 0;
    for (const auto& [icon, amount] :
         {std::pair("b-shield", hp.kHpArmor), {"b-life", hp.kHpLife}}) {
        if (!amount)
            continue;
        createPlate(
            badge,
            {.position = {0, y}, .icon = battleImage(icon), .text = std::to_string(*amount)});
        y += hpLinePitch;
    }
}

void createResponseBadge(Group& group, int chance) {
    createPlate(group.add<Group>({.name = ui::badgeName}),
                {.icon = ui::interfaceImage("info-robber"), .text = fmt::format("{}%", chance)});
}

namespace {

enum class PreviewLines { two, one };

/// The chance above the damage, or before it on one line, around the origin of the group.
void createAttackBadge(Group& group, const AttackPreview& preview, PreviewLines lines) {
    const char* icon = preview.harmsOwnSide    ? "info-crash"
                       : !preview.isMending    ? "info-damage"
                       : preview.mendsLifeOnly ? "info-hill"
                                               : "info-repair";
    PlateOptions amount = previewPlate(icon, fmt::format("{}~{}", preview.low, preview.high));
    amount.isGreen = preview.isMending;
    if (preview.harmsOwnSide)
        amount.textColor = ownHarmColor;

    auto& plates = group.add<Group>({.name = ui::badgeName});
    createPlate(plates, previewPlate("info-accuracy", fmt::format("{}%", preview.accuracy)));
    if (lines == PreviewLines::one)
        amount.position.x = plates.localBounds().right + spreadPlateGap + amount.iconSide / 2;
    else
        amount.position.y = previewLinePitch;
    createPlate(plates, amount);
    plates.moveTo(Vec2{} - plates.localBounds().center());
}

/// The chance beside the token of the effect that a hit would deliver: a hit may still miss.
void createEffectBadge(Group& group, const AttackPreview& preview) {
    auto& plates = group.add<Group>({.name = ui::badgeName});
    createEffectToken(plates, *preview.effect, effectTokenSide);
    PlateOptions chance = previewPlate("info-accuracy", fmt::format("{}%", preview.accuracy));
    chance.position.x = effectTokenSide / 2 + spreadPlateGap + chance.iconSide / 2;
    createPlate(plates, chance);
    plates.moveTo(Vec2{} - plates.localBounds().center());
}

/// The parts of the room that each taken box leaves on one of its sides: right of it, below, left
/// and above, in that order of preference.
std::vector<Bounds> partsAround(const std::vector<Bounds>& parts, const Bounds& taken) {
    std::vector<Bounds> left;
    for (const Bounds& part : parts) {
        if (!part.overlaps(taken)) {
            left.push_back(part);
            continue;
        }
        Bounds right = part;
        right.left = std::max(right.left, taken.right + previewGap);
        Bounds below = part;
        below.top = std::max(below.top, taken.bottom + previewGap);
        Bounds before = part;
        before.right = std::min(before.right, taken.left - previewGap);
        Bounds above = part;
        above.bottom = std::min(above.bottom, taken.top - previewGap);
        for (const Bounds& side : {right, below, before, above})
            if (side.hasArea())
                left.push_back(side);
    }
    return left;
}

struct Fit {
    Bounds part;
    float scale = -1;
};

/// The first of the largest parts that the taken boxes leave, as it is preferred.
Fit largestPart(const Bounds& size, const CellRoom& room, const std::vector<Bounds>& taken) {
    std::vector<Bounds> parts{room.inside};
    for (const Bounds& box : taken)
        parts = partsAround(parts, box);
    Fit best{room.inside};
    for (const Bounds& candidate : parts) {
        const float scale = std::min(
            {room.largest, candidate.width() / size.width(), candidate.height() / size.height()});
        if (scale > best.scale)
            best = {candidate, scale};
    }
    return best;
}

} // namespace

void fitIntoCell(Node& badge, const CellRoom& room) {
    const Bounds size = badge.localBounds();
    Fit fit = largestPart(size, room, room.taken);
    if (!room.heads.empty()) {
        std::vector<Bounds> taken = room.taken;
        taken.insert(taken.end(), room.heads.begin(), room.heads.end());
        // Beside the heads, unless that leaves it too small to read: a number over a head still
        // says what it must, one too small says nothing.
        if (const Fit besideHeads = largestPart(size, room, taken);
            besideHeads.scale >= std::min(leastBesideHeads, fit.scale))
            fit = besideHeads;
    }
    const Bounds& part = fit.part;
    const float scale = std::max(0.0f, fit.scale);
    badge.setScale(scale);
    badge.moveTo(Vec2{part.center().x, part.bottom - size.height() * scale / 2} -
                 size.center() * scale);
}

void fitAttackBadge(Group& group, const AttackPreview& preview, const CellRoom& room) {
    if (preview.effect) {
        createEffectBadge(group, preview);
        fitIntoCell(group, room);
        return;
    }
    const auto lay = [&](PreviewLines lines) {
        group.clear();
        createAttackBadge(group, preview, lines);
        fitIntoCell(group, room);
        return group.yScale;
    };
    if (!preview.isSpread) {
        lay(PreviewLines::two);
        return;
    }
    // One line finds room above the heads that reach into a square from the row in front; two
    // are narrower, beside a badge in a far row's small square.
    const float inLine = lay(PreviewLines::one);
    if (inLine < room.largest && lay(PreviewLines::two) <= inLine)
        lay(PreviewLines::one);
}

Group& createToken(Group& group, float side, Color tint) {
    auto& token = group.add<Group>();
    ui::createImageRect({.group = token,
                         .image = battleImage("b-token"),
                         .width = side,
                         .height = side,
                         .tint = tint});
    return token;
}

Group& createEffectToken(Group& group, WeaponEffect effect, float side) {
    Group& token = createToken(group, side);
    ui::createImageRect(
        {.group = token,
         .image = fmt::format("GameResources/animations/{0}/b-{0}.png", effectName(effect)),
         .width = glyphShare * side,
         .height = glyphShare * side,
         .tint = pColor::black});
    return token;
}

} // namespace orbivane::battle
