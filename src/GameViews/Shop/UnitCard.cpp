/*
 * Fills a shop card for one unit entry. The facts, stars and figure come from a new unit made for
 * the card, while the buy button hands the entry itself back to the model, which takes the
 * payment.
 */
#include "GameViews/Shop/Cards.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameModel/ImmortalUnits.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"

namespace orbivane::shop {
namespace {

constexpr Vec2 gridOrigin{44, 222};
constexpr Vec2 gridPitch{128, 42};
constexpr float plateWidth = 84;
constexpr Vec2 starsAt{152, 176};

constexpr Vec2 feetAt{-150, 466};
constexpr float figureScale = 0.31f;
/// A figure too large for this is scaled down.
constexpr Bounds figureRoom{-290, 156, 14, 480};

void addFactGrid(Group& card, const std::vector<Fact>& facts) {
    // Rounded up, so the left column takes the odd fact: 5 facts give 3 per column, and index 3
    // starts column 1 at row 0. Without facts this is 0, but then the loop that divides by it does
    // not run.
    const std::size_t perColumn = (facts.size() + 1) / 2;
    for (std::size_t index = 0; index < facts.size(); ++index) {
        const std::size_t column = index / perColumn;
        const Vec2 cell{float(column) * gridPitch.x, float(index % perColumn) * gridPitch.y};
        addFactPlate(card, gridOrigin + cell, plateWidth, facts[index]);
    }
}

void addFigure(Group& card, const GameUnit& unit, const Record& viewParams) {
    auto& figure = gameui::loadRigObject(card, unit.rigData());
    figure.setAnimationByType(unitAnimations::idle, true);
    figure.setScale(float(viewParams["scaleAlone"].numberOr(figureScale)));
    figure.moveTo(feetAt + Vec2{float(viewParams["xKoefAloneInc"].numberOr(0)), 0});
    // The union equals the room only if the box lies wholly inside it, so a small figure that
    // sticks out at one side is fitted too.
    if (const Bounds box = figure.bounds(); box.united(figureRoom) != figureRoom)
        gameui::fitInto(figure, figureRoom);
}

} // namespace

void loadRobotItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry) {
    const auto unit =
        std::dynamic_pointer_cast<GameUnit>(ShopDetailViewModel::offeredObject(entry));
    // Null for an entry without a definition and for one that is a ship; the card then stays as it
    // was.
    if (!unit)
        return;
    const std::string immortality =
        isUnitImmortal(*unit) ? " " + LOC("premiumunit_immortal_dscrp") : "";
    addHeading(card, unit->name(), unit->description() + immortality);
    addFactGrid(card, unitFacts(*unit));
    if (const auto& workshop = unit->convertationData())
        gameui::createStarRow(
            {.group = card, .x = starsAt.x, .y = starsAt.y, .count = workshop->medals.value_or(0)});
    addFigure(card, *unit, entry.viewParams());
    addBuyButton(card, LOC("shop.buy"), unit->price(), [&model, entry] { model.buyUnit(entry); });
}

} // namespace orbivane::shop
