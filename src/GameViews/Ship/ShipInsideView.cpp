/*
 * Builds the inside of the current ship and turns a tap on one of its doors into a window.
 * buildDeck fills one lasting group with the animated figure, the name plates and the door
 * buttons, and runs again when the panels are redrawn. openDoor locks all doors, plays the door's
 * animation and, a moment later, shows the request that windowBehind gives for its number. Doors
 * are numbered from 1, and plates, button names and windows must all keep to that order.
 */
#include "GameViews/Ship/ShipInsideView.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/gameui.hpp"

#include <array>
#include <cstdlib>

namespace orbivane {
namespace {

constexpr int doorCount = 5;

struct DeckArt {
    const char* folder = nullptr;
    float scale = 1;
    /// The name plates, from the centre of the screen; each door stands below its own.
    std::array<Vec2, doorCount> plates;
};

constexpr DeckArt smallShipDeck{
    "GameResources/animations/stock/",
    0.27f,
    {{{-415, -176}, {-221, -176}, {0, -196}, {221, -176}, {415, -176}}}};
constexpr DeckArt largeShipDeck{
    "GameResources/animations/stock2/",
    0.265f,
    {{{-400, -180}, {-210, -180}, {0, -200}, {210, -180}, {400, -180}}}};
constexpr int firstLargeShip = 4;

constexpr std::array<const char*, doorCount> doorNames = {"library", "achievements", "converter",
                                                          "upgrades", "hold"};
// The nearest doors are 190 apart, at -400 and -210 on the large deck, so buttons 186 wide don't
// overlap.
constexpr Vec2 doorSize{186, 420};
constexpr float plateWidth = 140;

/// A door's window opens after this share of the door's animation.
constexpr double openingShare = 0.05;
constexpr Millis doorLockTime = 2s;

// An id that doesn't start with a number counts as 0 and gets the small deck; "3" is small too,
// and "4" is large. The ship is looked up at each call, so a new one changes the deck at the next
// build.
const DeckArt& deckArt() {
    const int shipId = std::atoi(GameModel::instance().getShip()->id().c_str());
    return shipId < firstLargeShip ? smallShipDeck : largeShipDeck;
}

ShowRequest windowBehind(int door) {
    switch (door) {
    case 1:
        return {views::libraryDetail, true, {.key = "all"}};
    case 2:
        return {views::achievementsDetail, true, {.unit = GameModel::instance().hero()}};
    case 3:
        return {views::converter, true};
    case 4:
        return {views::converter, true, {.isUpdateView = true}};
    default:
        return {views::stockDetail, true, {.key = "all"}};
    }
}

} // namespace

void ShipInsideView::create() {
    _deck = &add<Group>({.x = centerX, .y = centerY});
    // The scale sits on the group and not on its children, so it outlasts each rebuild.
    gameui::followScreen(*this, [this] { _deck->setScale(visibleW() / screenW); });
    buildDeck();
}

void ShipInsideView::configurePanels() {
    Scene::configurePanels();
    buildDeck();
}

void ShipInsideView::willShow() {
    // The converter brings its own panels.
    if (params().selectedShipDetail != views::converter)
        configurePanels();
}

// The counterpart of willShow, which leaves the panels alone for the converter: here the converter
// is opened once the deck is on show, with the object that was asked for.
void ShipInsideView::didShow() {
    if (params().selectedShipDetail == views::converter)
        gameModelShowView({views::converter, true, {.object = params().object}});
}

void ShipInsideView::willHide() {
    // Keeps the window of a door that was just tapped from opening after the deck has gone.
    _doorTimer.cancel();
    _areDoorsLocked = true;
}

void ShipInsideView::setCovered(bool isCovered) {
    Scene::setCovered(isCovered);
    if (_plates)
        _plates->isVisible = !isCovered;
}

RigData ShipInsideView::deckRig() {
    return {.fileName = deckArt().folder, .rigVersion = newerRigVersion};
}

void ShipInsideView::buildDeck() {
    const DeckArt& art = deckArt();
    // Takes the old figure and plates away, so _rig and _plates must not be used until they are
    // set again below.
    _deck->clear();
    _rig = &gameui::loadRigObject(*_deck, deckRig());
    _rig->setScale(art.scale);
    _rig->setAnimationByType(unitAnimations::idle, true);
    _plates = &_deck->add<Group>();
    // The deck may be rebuilt under an open window, and the plates must then stay hidden.
    _plates->isVisible = isOnTop();

    for (int door = 1; door <= doorCount; ++door) {
        const Vec2 plate = art.plates[door - 1];
        ui::createText({.group = _plates,
                        .text = ui::upper(LOC("ship.stock.door" + std::to_string(door))),
                        .x = plate.x,
                        .y = plate.y,
                        .size = 25,
                        .color = pColor::darkgreen,
                        .font = pFont::panel,
                        .maxWidth = plateWidth});
        ui::createButton({.group = _deck,
                          .name = doorNames[door - 1],
                          .x = plate.x,
                          .width = doorSize.x,
                          .height = doorSize.y,
                          .onpress = [this, door] { openDoor(door); }});
    }
}

void ShipInsideView::openDoor(int number) {
    // Sets the lock and reads its old state in one go: a second tap, on whichever door, ends here.
    if (std::exchange(_areDoorsLocked, true))
        return;
    const Millis length = _rig->setAnimationByType("door_" + std::to_string(number));
    // With an animation of 2000 ms the window opens after 100 ms. The doors unlock 2 s after that,
    // even if something else lay on top and no window was shown.
    _doorTimer = after(length * openingShare, [this, number] {
        if (isOnTop())
            gameModelShowView(windowBehind(number));
        _doorTimer = after(doorLockTime, [this] { _areDoorsLocked = false; });
    });
}

} // namespace orbivane
