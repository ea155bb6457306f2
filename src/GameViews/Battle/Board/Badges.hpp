/// The small plates of the board: health, the chance of a robbery, and the preview of an attack.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// "b-cell" gives the path of that picture in the folder "battle".
std::string battleImage(std::string_view name);

struct PlateOptions {
    /// The icon's centre, from which the plate runs to the right.
    Vec2 position = {};
    std::string icon = {};
    std::string text = {};
    float height = 22;
    float iconSide = 32;
    float textSize = 21;
    /// Above 0 the plate has this length, and a longer text is squeezed.
    float length = 0;
    bool isGreen = false;
    Color textColor = pColor::white;
};

Group& createPlate(Group& group, const PlateOptions& options);

/// From one line of a health badge to the next.
inline constexpr float hpLinePitch = 26;

// Both begin at the origin of the group
void createHpBadge(Group& group, const Hp& hp);
void createResponseBadge(Group& group, int chance);

/// What of a square a preview may take, from the centre of its cell, in points of the board.
struct CellRoom {
    /// Inside the cell's outline, whichever way its sides lean.
    Bounds inside;
    /// The badges that lie in it: its own health badge in its top left corner, and those of the
    /// units in front whose heads reach into it.
    std::vector<Bounds> taken = {};
    /// The heads of other units that reach into it, kept clear as long as the badge still reads
    /// at `leastBesideHeads` of its size beside them.
    std::vector<Bounds> heads = {};
    /// The share of its size that the badge takes at most.
    float largest = 1;
};

/// Of a preview's size, about what the farthest row leaves it: it still reads there.
inline constexpr float leastBesideHeads = 0.6f;

/// Shrinks the badge, never grows it, to the largest size that the room leaves it beside, below,
/// before or above the badges in it, and sets it low in that part, so that it stays in its square
/// and the neighbours' previews and health badges stay whole.
void fitIntoCell(Node& badge, const CellRoom& room);

/// Lays the preview's chance above its damage and fits it into the cell; a spread one, which is
/// less than the aimed square's, on one line, unless two lines let it read larger. An effect's
/// token stands in place of the damage, with the chance beside it.
void fitAttackBadge(Group& group, const AttackPreview& preview, const CellRoom& room);

/// A round token around the origin of the group, to carry a glyph.
Group& createToken(Group& group, float side, Color tint = colors::white);
Group& createEffectToken(Group& group, WeaponEffect effect, float side);

} // namespace orbivane::battle
