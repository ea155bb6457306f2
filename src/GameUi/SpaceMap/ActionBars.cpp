/*
 * Builds the bars that offer an action in the space views: flying to a system or a planet,
 * entering or charging in an orbit, landing, or launching at a site. Each public function adds an
 * ActionBar to the caller's group, then fills its controls with price buttons or with a red
 * refusal, and returns the bar. The trip, orbit and charge bars give one listener both answers:
 * the button sends the positive one, and the callback handed to the bar itself sends false or an
 * empty optional. The site bars keep two listeners, one for the chosen action and one for closing.
 */
#include "GameUi/ActionBars.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/Prices.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::gameui {

namespace {

constexpr std::string_view lastSystemId = "12";
// The test against this is a strict less-than, so 9 visits refuse the trip and 10 allow it.
constexpr double visitsBeforeLastSystem = 10;

constexpr float buttonHeight = 120;
constexpr float captionSize = 36;
constexpr float captionY = -24;
// Taken off half the button's width: a caption ends at 216 on a button 480 wide, and at 176 on one
// 400 wide.
constexpr float captionEndInset = 24;
// The two route buttons stand at 250 and -250, which is 500 apart; at the default width of 480
// that leaves a gap of 20.
constexpr float routeX = 250;

constexpr float noticeSize = 32;
constexpr float noticeMaxHeight = 130;
constexpr float refusalWidth = 1000;

/// Says what the routes' percentages are the chance of, in the band between the strip's upper
/// frame and the buttons, for as long as the buttons stand.
constexpr float routeRiskY = -71;
constexpr float routeRiskSize = 20;
constexpr float routeRiskWidth = 900;

constexpr float wideDescription = 1070;
constexpr Millis briefDescription = 4s;

// Taken as centres, the notice covers -510 to 50 and the button 90 to 490, which leaves 40 between
// them. Changing one position or width means checking the other three.
constexpr float chargeButtonX = 290;
constexpr float chargeButtonWidth = 400;
constexpr float chargeNoticeX = -230;
constexpr float chargeNoticeWidth = 560;
constexpr Vec2 chargeGain{-52, 16}; ///< Between the "+" and the energy icon.

// Several callers fill the first four fields by position, and the first two are both strings, so
// swapping those would still compile and would mix up captions and icons.
struct Action {
    std::string captionKey = {};
    std::string icon = {};
    Resources price = {};
    Callback onpress = {};
    // A second button on the same bar gets its own name, as the alternative route does.
    std::string name = "action";
    float x = 0;
    float width = 480;
};

// The caption is looked up here, so callers pass a locale key, whereas description texts reach the
// bar as they are. The returned button lets a caller draw more on it.
ui::Button& addAction(ActionBar& bar, const Action& action) {
    return createPriceButton(
        {.group = bar.controls(),
         .name = action.name,
         .x = action.x,
         .w = action.width,
         .h = buttonHeight,
         .caption = {.text = LOC(action.captionKey), .size = captionSize, .align = anchors::right},
         .iconParams = {.icon = action.icon, .tint = pColor::black},
         .offset = {.x = action.width / 2 - captionEndInset, .y = captionY},
         .priceData = action.price,
         .priceViewOptions = {.verticalAligment = VerticalAligment::bottom},
         .onPress = action.onpress});
}

/// A trip's button does not show the duration, and puts the description away before it calls back.
void addTrip(ActionBar& bar, Action trip) {
    // Only this function's own copy loses the duration. A price already bound into the callback
    // keeps it, so a listener that is answered with the price still receives the seconds.
    std::erase_if(trip.price,
                  [](const Resource& entry) { return entry.type() == features::seconds; });
    // The old callback is captured before the new one is assigned, so the wrapper calls the
    // original and not itself. It needs no check for being empty, since `answering` returns a
    // callable even without a listener.
    trip.onpress = [&bar, start = trip.onpress] {
        bar.hideDescription();
        start();
    };
    addAction(bar, trip);
}

void addNotice(ActionBar& bar, std::string_view key, Color color, float x, float width) {
    ui::createText({.group = bar.controls(),
                    .text = LOC(key),
                    .x = x,
                    .width = width,
                    .size = noticeSize,
                    .color = color,
                    .text_align = TextAlign::center,
                    .maxHeight = noticeMaxHeight});
}

void addRefusal(ActionBar& bar, std::string_view key) {
    addNotice(bar, key, pColor::red, 0, refusalWidth);
}

/// A callback that gives `listener`, if there is one, the fixed answer.
template <typename Answer>
Callback answering(std::function<void(Answer)> listener, std::type_identity_t<Answer> answer) {
    // Both values are copied, so the callback does not depend on the options it was made from. The
    // answer's type comes from the listener alone, which lets a caller pass std::nullopt or a
    // plain price where the listener takes an optional.
    return [listener, answer] {
        if (listener)
            listener(answer);
    };
}

bool isSystemOutOfReach(const std::string& id) {
    // Other systems, and the last one in debug mode, are decided here without looking at the hero.
    if (id != lastSystemId || GLOBALS().debugMode)
        return false;
    const auto hero = ObjectHost::current().hero();
    // Without a hero there is no visit count, and the system counts as out of reach.
    return !hero || hero->currentValue(missions::visitPlanetSystems) < visitsBeforeLastSystem;
}

// Shared by both site bars. It uses `addAction` and not `addTrip`, so the price is shown whole and
// a press does not hide the description.
void addLanding(ActionBar& bar, const Resources& price, std::function<void(SiteAction)> onPress) {
    addAction(bar, {"ship.toLand", "icon-land", price,
                    answering(std::move(onPress), SiteAction::landing)});
}

} // namespace

ActionBar& showPlanetSystemInfoWindow(const SystemBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(BarDescription{.text = options.descriptionText},
                                             answering(options.onstartfly, false));
    // The button leaves the duration out, so the bar is given it separately, and also when the
    // trip is refused.
    bar.countdown = amountOf(options.tripPrice, features::seconds);
    if (isSystemOutOfReach(options.planetSystemId))
        addRefusal(bar, "space.noflytolast");
    else
        addTrip(bar, {options.text, "icon-giper", options.tripPrice,
                      answering(options.onstartfly, true)});
    return bar;
}

// The listener is answered with the price of the route that was pressed, or with an empty optional
// when none was taken.
ActionBar& showPlanetInfoWindow(const PlanetBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(
        BarDescription{.text = options.descriptionText, .shownFor = briefDescription},
        answering(options.onstartfly, std::nullopt));
    // A single button stands in the middle; with an alternative it moves to the right to make
    // room. A caption key from the options replaces the default on both buttons.
    addTrip(bar, {.captionKey = options.text.value_or("planetSystem.defaultRote"),
                  .icon = "icon-launch",
                  .price = options.tripPrice,
                  .onpress = answering(options.onstartfly, options.tripPrice),
                  .x = options.alternativeTripPrice ? routeX : 0});
    if (options.alternativeTripPrice) {
        addTrip(bar, {.captionKey = options.text.value_or("planetSystem.changeRote"),
                      .icon = "icon-changeRoute",
                      .price = *options.alternativeTripPrice,
                      .onpress = answering(options.onstartfly, options.alternativeTripPrice),
                      .name = "safeRoute",
                      .x = -routeX});
        // Shown only with two routes, where there are percentages to compare.
        ui::createText({.group = bar.controls(),
                        .text = LOC("planetSystem.routeRisk"),
                        .y = routeRiskY,
                        .size = routeRiskSize,
                        .color = pColor::main,
                        .font = pFont::dialog,
                        .text_align = TextAlign::center,
                        .maxWidth = routeRiskWidth,
                        .name = "routeRisk"});
    }
    return bar;
}

ActionBar& showPlanetOrbitInfoWindow(const OrbitBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(BarDescription{.heading = options.name,
                                                            .text = options.descriptionText,
                                                            .width = wideDescription},
                                             answering(options.onstartfly, false));
    // Unlike a trip, this button keeps every entry of its price and leaves the description up.
    if (options.isLandingAvaliablel)
        addAction(bar, {options.text, "icon-orbit", options.tripPrice,
                        answering(options.onstartfly, true)});
    else
        addRefusal(bar, "space.haventdoFlyToOrbit");
    return bar;
}

ActionBar& showPlanetOrbitInfoChargeWindow(const ChargeBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(BarDescription{.heading = options.name,
                                                            .text = options.descriptionText,
                                                            .width = wideDescription,
                                                            .showsInVideoMode = true},
                                             answering(options.onstartcharge, false));
    addNotice(bar, "space.orbitChargeInfo", pColor::main, chargeNoticeX, chargeNoticeWidth);
    auto& button = addAction(bar, {.captionKey = options.text,
                                   .icon = "icon-charge",
                                   .price = options.tripPrice,
                                   .onpress = answering(options.onstartcharge, true),
                                   .x = chargeButtonX,
                                   .width = chargeButtonWidth});
    // The plus sign and the icon hang on the same point, one by its right edge and the other by
    // its left, so they spread apart from it and cannot overlap when their sizes change.
    ui::createText({.group = button.drawContent(),
                    .text = "+",
                    .x = chargeGain.x,
                    .y = chargeGain.y,
                    .size = captionSize,
                    .color = pColor::black,
                    .font = pFont::panel,
                    .align = anchors::right});
    ui::createImageRect({.group = button.drawContent(),
                         .image = ui::interfaceImage("price-energy"),
                         .x = chargeGain.x,
                         .y = chargeGain.y,
                         .width = 40,
                         .align = anchors::left});
    return bar;
}

ActionBar& showPlanetHoleInfoWindow(const SiteBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(
        BarDescription{.text = options.descriptionText, .textColor = options.descriptionTextColor},
        options.onclose);
    // Landing comes first: if both prices are set, only the landing button appears. With neither,
    // the bar holds just its description.
    if (options.prices.landing)
        addLanding(bar, *options.prices.landing, options.onPress);
    else if (options.prices.aimBolide)
        addAction(bar, {"ship.launchBolid", "icon-bolid", *options.prices.aimBolide,
                        answering(options.onPress, SiteAction::aimBolide)});
    return bar;
}

ActionBar& showPlanetHoleBolidInfoWindow(const ProbedSiteBarOptions& options) {
    auto& bar = options.group.add<ActionBar>(BarDescription{.heading = options.infoTitle,
                                                            .text = options.info,
                                                            .headingColor = pColor::main,
                                                            .textColor = pColor::green},
                                             options.onclose);
    // Without a landing price the bar only informs.
    if (options.prices.landing)
        addLanding(bar, *options.prices.landing, options.onPress);
    return bar;
}

} // namespace orbivane::gameui
