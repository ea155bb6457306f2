#include "GameViews/Battle/Controls/TurnLine.hpp"

#include "GameUi/Fade.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "Utils/Locales.hpp"

#include <fmt/format.h>

namespace orbivane::battle {
namespace {

// From the top left corner of the visible screen; the back button keeps the top right.
constexpr Vec2 inset{24, 8};
constexpr float roomForBackButton = 200;
constexpr float textSize = 22;
/// Two lines, which shrink rather than take a third.
constexpr float lineRoom = 58;
constexpr float platePadding = 6;
constexpr float plateOpacity = 0.45f;

bool canShoot(const ActionMenu& menu, int weapon) {
    const auto index = std::size_t(weapon - 1);
    return index >= menu.weaponsCanShoots.size() || menu.weaponsCanShoots[index];
}

std::string titleOf(const GameWeapon& weapon) {
    return LOC(weapon.viewParams().title);
}

/// Another of its standard weapons that reaches a unit from here, or none: one that only
/// reaches rocks is not worth sending the player to.
const GameWeapon* weaponWithWork(const ActionMenu& menu) {
    const int current = menu.actor.currentWeaponIndex();
    int number = 0;
    for (const TileWeapon& slot : menu.actor.tileWeaponStandarts) {
        ++number;
        if (number != current && number <= int(menu.weaponsReachUnits.size()) &&
            menu.weaponsReachUnits[std::size_t(number - 1)])
            return slot.weapon.get();
    }
    return nullptr;
}

std::vector<Position> squaresMarked(const BattleViewModel& model, bool TileMarks::*flag) {
    std::vector<Position> marked;
    for (int x = 1; x <= boardWidth; ++x)
        for (int y = 1; y <= boardHeight; ++y)
            if (model.tileAtPosition({x, y}).marks.*flag)
                marked.push_back({x, y});
    return marked;
}

/// What the chosen weapon may do from where the unit stands.
std::string whatItMayDo(const BattleViewModel& model, const ActionMenu& menu, const TileUnit& unit,
                        const GameWeapon& weapon) {
    const bool hasWork = canShoot(menu, menu.actor.currentWeaponIndex());
    std::string said;
    if (isMending(weapon)) {
        const std::vector<Position> patients = squaresMarked(model, &TileMarks::selectedForHill);
        if (patients.size() == 1 && patients.front() == unit.position)
            said = LOC("battle.turn.mendSelf");
        else if (!patients.empty())
            said = LOC("battle.turn.mend");
        else
            said = LOC("battle.turn.noneToMend");
    } else {
        const std::vector<Position> targets = squaresMarked(model, &TileMarks::selectedForAttack);
        if (targets.size() == 1 && targets.front() == unit.position)
            said = LOC("battle.turn.selfBlast");
        else if (hasWork && !targets.empty())
            said = LOC("battle.turn.strike");
        else
            said = LOC("battle.turn.noStrike");
        if (targets.empty() && !unit.movedThisTurn)
            said += " " + LOC("battle.turn.walkFirst");
    }
    const GameWeapon* other = hasWork ? nullptr : weaponWithWork(menu);
    if (other)
        said += " " + fmt::format(fmt::runtime(LOC("battle.turn.otherWeapon")), titleOf(*other));
    return said;
}

/// The wait button waits once, for a unit that has not walked; else it ends the unit's round.
std::string whatWaitingDoes(const TileUnit& unit) {
    const std::string button =
        ui::upper(LOC(unit.waitedTurn ? "weapon-skipTurn" : "weapon-waitTurn"));
    const bool isDone = unit.waitedTurn || unit.movedThisTurn;
    return fmt::format(fmt::runtime(LOC(isDone ? "battle.turn.done" : "battle.turn.later")),
                       button);
}

/// What the line says: the unit's name, the chosen weapon, what that weapon may do from here,
/// and what the wait button would do now.
std::string describeTurn(const BattleViewModel& model, const ActionMenu& menu) {
    const TileUnit* unit = menu.actor.asUnit();
    const GameWeapon* weapon = menu.actor.getCurrentWeapon();
    if (!unit || !weapon)
        return {};
    return fmt::format("{} · {}: {}\n{}", unit->unit->name(), titleOf(*weapon),
                       whatItMayDo(model, menu, *unit, *weapon), whatWaitingDoes(*unit));
}

} // namespace

TurnLine::TurnLine(BattleViewModel& model) : _model(model) {
    isVisible = false;
    gameui::followScreen(*this, [this] {
        moveTo({originX() + inset.x, originY() + inset.y});
        write();
    });
}

void TurnLine::say(const ActionMenu& menu) {
    const GameType type = _model.gameType();
    // The guide of the tutorial says what to do, and a robbery has one tool.
    _said = type == GameType::studyMode || type == GameType::robberMode
                ? std::string()
                : describeTurn(_model, menu);
    write();
}

void TurnLine::silence() {
    _said.clear();
    write();
}

void TurnLine::write() {
    clear();
    if (_said.empty())
        return;
    auto& plate = add<Rectangle>({.cornerRadius = 10,
                                  .anchor = anchors::topLeft,
                                  .color = colors::black.withAlpha(plateOpacity),
                                  .name = "turnPlate"});
    plate.isFramed = true;
    const ui::Label& words = ui::createText({.group = this,
                                             .text = _said,
                                             .width = visibleW() - inset.x - roomForBackButton,
                                             .height = lineRoom,
                                             .size = textSize,
                                             .align = anchors::topLeft,
                                             .maxHeight = lineRoom,
                                             .shadow = ui::Shadow{2, 2},
                                             .name = "turnLine"});
    // Dark enough for the words to read over the brightest sky of any map.
    if (const auto box = words.extent())
        plate.cover(box->grown(platePadding));
}

float TurnLine::bottom() const {
    return toStage({0, lineRoom}).y;
}

} // namespace orbivane::battle
