/*
 * Fills the card of one ship in the shop: picture, heading, rows of figures and, at the foot, what
 * the ship's standing allows. loadShipItemView makes a ship from the catalogue entry, asks for its
 * standing against the ship in play and gives the ship to show to addValues, which writes the rows
 * through Line. A purchase empties the card and runs loadShipItemView again, so that figures and
 * foot follow the new standing.
 */
#include "GameViews/Shop/Cards.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/gameui.hpp"

namespace orbivane::shop {
namespace {

constexpr Vec2 pictureAt{-162, 322};
constexpr float pictureScale = 1.2f;

// Left, top, right and bottom of the space for the figures. It is 298 wide, and with a rowPitch of
// 40 row 5 starts at 160 + 5 * 40 = 360.
constexpr Bounds block{-14, 160, 284, 380};
constexpr float rowPitch = 40;
constexpr float iconSize = 35;
constexpr float gap = 6;
/// The note on the levels stands nearer the figures that it heads than the generation above it.
constexpr float noteRow = 1.3f;
/// Where a ship on sale has its buy button.
constexpr Vec2 ownMarkPlace{142, 440};

/// Builds a row of texts and icons from left to right.
class Line {
public:
    Line(Group& card, float row)
        : _group(card.add<Group>({block.left, block.top + row * rowPitch})) {}

    Line& label(const std::string& text) { return add(text, 26, pColor::green); }
    Line& note(const std::string& text) { return add(text, 20, pColor::main); }

    // The x for the next piece already includes a gap after the value, so the icon steps back by
    // it to touch the number. The piece after the icon then starts 12, twice the gap, beyond its
    // right edge.
    Line& fact(const Fact& fact) {
        add(fact.value, 34, pColor::main);
        ui::createImageRect({.group = _group,
                             .image = ui::interfaceImage(fact.icon),
                             .x = _x - gap,
                             .width = iconSize,
                             .height = iconSize,
                             .align = anchors::left,
                             .showsAThing = true});
        return advance(iconSize);
    }

private:
    Line& add(const std::string& text, float size, Color color) {
        return advance(ui::createText({.group = _group,
                                       .text = text,
                                       .x = _x,
                                       .size = size,
                                       .color = color,
                                       .font = pFont::panel,
                                       .align = anchors::left})
                           .width());
    }

    // Counts the new piece and its gap into the row's unscaled length and fits the whole row
    // again. A length of 400 gives 298 / 400, a scale of about 0.75, for the pieces already placed
    // too; a row of up to 298 keeps its size.
    Line& advance(float width) {
        _x += width + gap;
        _group.setScale(std::min(1.0f, block.width() / _x));
        return *this;
    }

    Group& _group;
    float _x = 0;
};

/// The generation as the ship has it, since no upgrade raises it, and then the capacities, the gun
/// and the armour that the last upgrades reach.
void addValues(Group& card, const ShipFacts& facts) {
    Line(card, 0)
        .label(ui::upper(LOC("features.generate")))
        .fact({facts.generate.icon, "+" + facts.generate.value})
        .note("/" + LOC("main.time.min"));
    Line(card, noteRow).note(LOC("shop_ship.atBestLevel"));
    Line(card, 2).label(ui::upper(LOC("features.capacity")));
    // Has a name because the loop adds to it over several statements, and each fact must continue
    // at the x where the last one ended.
    Line capacity(card, 3);
    for (const Fact& fact : facts.capacity)
        capacity.fact(fact);
    if (facts.firesRockets)
        Line(card, 4)
            .label(LOC("ship_gun_rocket"))
            .fact({facts.gun.icon, facts.gun.value + " (*X)"});
    else
        Line(card, 4).label(ui::upper(LOC("ship_gun"))).fact(facts.gun);
    Line(card, 5).label(ui::upper(LOC("features.armor"))).fact(facts.armor);
}

void addOwnMark(Group& card) {
    ui::createText({.group = card,
                    .text = ui::upper(LOC("shop_ship.yours")),
                    .x = ownMarkPlace.x,
                    .y = ownMarkPlace.y,
                    .size = 30,
                    .color = pColor::green,
                    .font = pFont::button,
                    .maxWidth = block.width(),
                    .name = "own-ship"});
}

} // namespace

void loadShipItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry) {
    const auto ship =
        std::dynamic_pointer_cast<ShopGameShip>(ShopDetailViewModel::offeredObject(entry));
    // The cast also gives null when the entry makes something other than a ship, and the card then
    // stays empty.
    if (!ship)
        return;
    if (const auto view = ship->infoViewParams().descriptionView)
        gameui::createObjectPicture(card, view->picture, pictureAt).setScale(pictureScale);
    addHeading(card, ship->name(), ship->description());
    const ShipStanding standing = ShopDetailViewModel::standingOf(entry);
    // The ship in play has the same levels, and may generate more than a new one.
    const auto own = GameModel::instance().getShip();
    const ShipObject* shown = ship.get();
    if (standing == ShipStanding::owned && own)
        shown = own.get();
    addValues(card, shipFacts(*shown));

    // The callback holds its own copy of the entry, but card and model by reference, so both must
    // outlive the button. buyShip checks the standing and takes the price itself; when it refuses,
    // the card stays as it is.
    const auto buy = [&card, &model, entry] {
        if (!model.buyShip(entry))
            return;
        card.clear();
        loadShipItemView(card, model, entry);
    };
    if (standing == ShipStanding::owned)
        addOwnMark(card);
    else if (standing == ShipStanding::forSale)
        addBuyButton(card, LOC("shop.ship.buy"), ship->price(), buy);
    else if (standing == ShipStanding::worse)
        ui::createText({.group = card,
                        .text = LOC("shop_ship.disabledbuy"),
                        .x = block.left,
                        .y = 440,
                        .width = block.width(),
                        .size = 20,
                        .align = anchors::left,
                        .maxHeight = 90});
}

} // namespace orbivane::shop
