#include "GameViews/Battle/Controls/ShipPanel.hpp"

#include "GameModel/GameModel.hpp"
#include "GameUi/Fade.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Controls/Locking.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace orbivane::battle {
namespace {

// Heights are measured from the top of the screen, above which the window's upper edge lies.
constexpr float windowHeight = 250;
constexpr float windowY = 44;
constexpr Vec2 portraitPlace{-574, 78};
constexpr float portraitSide = 146;
/// The four buttons end short of the corner where the back arrow stands on the droids' turns, so
/// that a tap meant for it there never finds a help of the ship instead.
constexpr engine::Size buttonSize{240, 92};
constexpr Vec2 firstButtonPlace{-364, 102};
constexpr float buttonPitch = 248;
/// Below the arrow's corner, which stays bare while the ship is offered.
constexpr Vec2 roundPlace{640, 128};
/// Why a grey button cannot be had, on one line where its price would stand.
constexpr Vec2 reasonPlace{buttonSize.width / 2 - 20, 22};
constexpr float reasonWidth = 134;
constexpr float reasonSize = 18;
/// The words on what the ship offers: two lines above the buttons, which shrink rather than take
/// a third.
constexpr float offerTop = 5;
constexpr float offerHeight = 48;
constexpr float offerSize = 21;
/// How the line answers a tap on the board in the ship's turn.
constexpr Millis nudgeTime = 300ms;
constexpr float nudgeScale = 1.04f;
constexpr Millis nudgeHold = 1500ms;

constexpr const char* gunKey = "gun";
/// Of the ring around the armed weapon's button.
constexpr float chosenCorner = 22;

struct Support {
    std::string_view key;
    ResourceType currency;
    int ShipPrices::*price;
};

constexpr Support supports[] = {{"repair", features::metals, &ShipPrices::repair},
                                {"aiming", features::metals, &ShipPrices::aiming},
                                {"control", features::minerals, &ShipPrices::control}};

/// The cost beside what the player has: "-20/150", red when he has less.
void writePrice(const gameui::PriceButton& button, int price) {
    const gameui::PriceObject::Item& item = button.price().prices().front();
    const int held = int(GameModel::instance().mainResourceAmount(item.type));
    item.text->setText(fmt::format("{}/{}{}", price, held, item.postFix));
    item.text->setTextColor(held < -price ? pColor::red : pColor::black);
}

/// What the player is told on a help that the rules do not offer this round.
std::optional<std::string> reasonKey(ShipRefusal refusal) {
    switch (refusal) {
    case ShipRefusal::nothingToRepair:
        return "battle.shipNothingToRepair";
    case ShipRefusal::lastEnemy:
        return "battle.shipLastEnemy";
    default:
        return std::nullopt;
    }
}

/// In place of the price of a help that costs nothing, since it can do nothing now: figures would
/// read as a count, "0/100".
void sayWhyGrey(gameui::PriceButton& button, const std::string& key) {
    button.price().isVisible = false;
    ui::createText({.group = button,
                    .text = LOC(key),
                    .x = reasonPlace.x,
                    .y = reasonPlace.y,
                    .size = reasonSize,
                    .color = pColor::black,
                    .font = pFont::panel,
                    .align = anchors::right,
                    .maxWidth = reasonWidth,
                    .name = "why"});
}

} // namespace

ShipPanel::ShipPanel(BattleViewModel& model) : _model(model), _ship(*model.tileUnitShip()) {
    alpha = 0;
    gameui::followScreen(*this, [this] {
        y = originY();
        if (_isOpen)
            build();
    });
}

void ShipPanel::show(const ShipPrices& prices) {
    _prices = prices;
    _isOpen = true;
    _isLocked = false;
    build();
    _priceTimer.renewLifetime();
    GameModel::instance().times.addToEventTimers(_priceTimer, whileAlive([this] { showPrices(); }));
    cancelAnimations();
    animate({.time = fadeTime, .alpha = 1});
}

void ShipPanel::hide(Callback onHidden) {
    _isOpen = false;
    lock(true);
    _priceTimer.renewLifetime();
    cancelAnimations();
    animate({.time = fadeTime, .alpha = 0, .onComplete = std::move(onHidden)});
}

void ShipPanel::nudge() {
    // A tap on the board does nothing in the ship's turn; the line that says what ends it answers.
    if (!_isOpen || !_offer)
        return;
    _offer->setTextColor(pColor::green);
    _offer->cancelAnimations();
    _offer->setScale(1);
    _offer->animate({.time = nudgeTime / 2, .scale = nudgeScale, .easing = Easing::outQuad});
    _offer->animate({.time = nudgeTime / 2, .delay = nudgeTime / 2, .scale = 1});
    _offer->after(nudgeHold, [offer = _offer] { offer->setTextColor(pColor::main); });
}

float ShipPanel::bottom() const {
    return toStage({0, windowY + windowHeight / 2}).y;
}

void ShipPanel::lock(bool isLocked) {
    _isLocked = isLocked || !_isOpen;
    lockButtons(*this, _isLocked);
    markArmed();
}

void ShipPanel::markArmed() {
    const bool isAiming = _isOpen && _model.isShipAiming();
    for (int place = 0; place < _ship.countOfWeaponStandart(); ++place) {
        const std::string key =
            place == 0 ? gunKey
                       : _ship.tileWeaponStandarts[std::size_t(place)].weapon->viewParams().image;
        if (const auto button = _buttons.find(key); button != _buttons.end())
            gameui::markChosen(*button->second, isAiming && _ship.currentWeaponIndex() == place + 1,
                               chosenCorner);
    }
}

void ShipPanel::build() {
    clear();
    _buttons.clear();
    gameui::createDefaultWideWindow(
        {.group = this, .y = windowY, .height = windowHeight, .close = false, .ignoreTouch = true});
    _content = &add<Group>({.x = centerX});
    ui::createImageRect({.group = _content,
                         .image = "GameResources/dialogs/avatars/m3.png",
                         .x = portraitPlace.x,
                         .y = portraitPlace.y,
                         .width = portraitSide,
                         .height = portraitSide,
                         .scale = {-1, 1},
                         .showsAThing = true});
    ui::createText({.group = _content,
                    .text = fmt::format("{}: {}", LOC("battle.txtturn"), _model.turns() + 1),
                    .x = roundPlace.x,
                    .y = roundPlace.y,
                    .size = 28,
                    .color = pColor::green,
                    .font = pFont::dialog,
                    .align = anchors::right});
    _offer = &ui::createText({.group = _content,
                              .text = describeOffer(),
                              .x = firstButtonPlace.x - buttonSize.width / 2 + 10,
                              .y = offerTop,
                              .width = 3 * buttonPitch + buttonSize.width - 20,
                              .height = offerHeight,
                              .size = offerSize,
                              .align = anchors::topLeft,
                              .maxHeight = offerHeight,
                              .name = "shipOffer"});
    addGun();
    addSupportWeapons();
    showPrices();
    lock(_isLocked);
}

std::string ShipPanel::describeOffer() const {
    // What the round's one delivery is, and what ends the ship's turn; then what the two helps
    // that act without a target do.
    std::string said =
        fmt::format(fmt::runtime(LOC("battle.shipOffer")), ui::upper(LOC("weapon-waitTurn")));
    if (!_ship.isCharged())
        said += " " + fmt::format(fmt::runtime(LOC("battle.shipGunCharging")),
                                  _ship.attacksUntilCharged());
    if (_prices.repair != 0)
        said += " " + fmt::format(fmt::runtime(LOC("battle.shipRepairsAll")), -_prices.repair);
    return said;
}

gameui::PriceButton& ShipPanel::addButton(int place, const std::string& key,
                                          const std::string& caption, const std::string& icon,
                                          ResourceType currency, Callback onPress) {
    auto& button = gameui::createPriceButton(
        {.group = _content,
         .name = key,
         .x = firstButtonPlace.x + buttonPitch * float(place),
         .y = firstButtonPlace.y,
         .w = buttonSize.width,
         .h = buttonSize.height,
         .caption = {.text = caption},
         .iconParams = {.icon = icon, .tint = pColor::black, .offset = {0, -4}},
         .priceData = {{currency, 0}},
         .priceViewOptions = {.size = 34, .verticalAligment = gameui::VerticalAligment::bottom},
         .onPress = std::move(onPress)});
    _buttons[key] = &button;
    return button;
}

void ShipPanel::addGun() {
    const auto& weapons = _ship.tileWeaponStandarts;
    const bool isRocket =
        !weapons.empty() && weapons.front().weapon->id() == weaponClass::shipRocket;
    const std::string caption = LOC(isRocket ? "ship_gun_rocket" : "weapon-shipGun");
    auto& button = addButton(0, gunKey, caption, isRocket ? "weapon-rocket" : "icon-ship",
                             features::energy, [this] {
                                 _model.selectShipGun();
                                 markArmed();
                             });
    if (_ship.isCharged())
        return;
    button.isVisible = false;
    gameui::createProgressPanel({.group = _content,
                                 .name = "charge",
                                 .x = button.x,
                                 .y = button.y,
                                 .width = buttonSize.width + gameui::frameEdge,
                                 .height = buttonSize.height - 2 * gameui::frameEdge,
                                 .caption = ui::Caption{.text = caption, .size = 24},
                                 .progressLineHeight = 44,
                                 .showLeftSide = true,
                                 .showRightSide = true})
        .updateProgress({.p = double(_ship.powerPercent)});
}

void ShipPanel::addSupportWeapons() {
    for (int place = 1; place < _ship.countOfWeaponStandart(); ++place) {
        const ViewParams& look = _ship.tileWeaponStandarts[std::size_t(place)].weapon->viewParams();
        const auto* const support = std::ranges::find(supports, look.image, &Support::key);
        if (support == std::end(supports))
            continue;
        auto& button = addButton(place, look.image, LOC(look.title), "weapon-" + look.image,
                                 support->currency, [this, key = support->key] {
                                     _model.selectShipWeapon(key);
                                     markArmed();
                                 });
        if (const auto why = reasonKey(_model.shipRefusal(support->key))) {
            button.enabled(false);
            sayWhyGrey(button, *why);
        }
    }
}

void ShipPanel::showPrices() {
    writePrice(*_buttons.at(gunKey), -_ship.gunPrice());
    for (const Support& support : supports)
        if (const auto button = _buttons.find(std::string(support.key));
            button != _buttons.end() && button->second->price().isVisible)
            writePrice(*button->second, _prices.*support.price);
}

} // namespace orbivane::battle
