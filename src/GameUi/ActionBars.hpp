/// The bars at the foot of the space map, through which the player confirms one action.
///
/// A bar decides nothing and never closes itself: its controls call back, and the map closes it.
/// The controls are named "action" ("safeRoute" for the second route), "close", "question" and
/// "description".
#pragma once

#include "BusinessLayer/Resource.hpp"
#include "GameUi/SpaceMap/ActionBar.hpp"

namespace orbivane::gameui {

// Each `text` is the key of the button's caption; names and descriptions are finished texts.

struct SystemBarOptions {
    engine::Group& group;
    std::string planetSystemId = {}; ///< The last system is refused until enough others are seen.
    std::string descriptionText = {};
    Resources tripPrice = {}; ///< Its `seconds` are not shown, but set the countdown.
    std::string text = "space.startTripToSystem";
    std::function<void(bool confirmed)> onstartfly = {};
};

/// A jump to a planet system. During the jump the bar shows the time left.
ActionBar& showPlanetSystemInfoWindow(const SystemBarOptions& options);

struct PlanetBarOptions {
    engine::Group& group;
    std::string descriptionText = {};
    Resources tripPrice = {};
    std::optional<Resources> alternativeTripPrice = {}; ///< Offers the safe route too.
    std::optional<std::string> text = {};
    /// Gets the whole price of the chosen route; nothing from the close button.
    std::function<void(std::optional<Resources> route)> onstartfly = {};
};

/// A flight to a body of the system. During the flight the bar is hidden.
ActionBar& showPlanetInfoWindow(const PlanetBarOptions& options);

struct OrbitBarOptions {
    engine::Group& group;
    std::string text = {};
    std::string name = {};
    std::string descriptionText = {};
    Resources tripPrice = {};
    bool isLandingAvaliablel = true;
    std::function<void(bool confirmed)> onstartfly = {};
};

/// The descent from orbit.
ActionBar& showPlanetOrbitInfoWindow(const OrbitBarOptions& options);

struct ChargeBarOptions {
    engine::Group& group;
    std::string text = {};
    std::string name = {};
    std::string descriptionText = {};
    Resources tripPrice = {};
    std::function<void(bool confirmed)> onstartcharge = {};
};

/// Charging energy at a body.
ActionBar& showPlanetOrbitInfoChargeWindow(const ChargeBarOptions& options);

enum class SiteAction { landing, aimBolide };

/// What a surface site offers; a landing comes before a probe.
struct SitePrices {
    std::optional<Resources> landing = {};
    std::optional<Resources> aimBolide = {};
};

struct SiteBarOptions {
    engine::Group& group;
    SitePrices prices = {};
    std::string descriptionText = {};
    Color descriptionTextColor = pColor::main;
    std::function<void(SiteAction)> onPress = {};
    engine::Callback onclose = {};
};

/// A site without a probe, or whose probe has failed.
ActionBar& showPlanetHoleInfoWindow(const SiteBarOptions& options);

struct ProbedSiteBarOptions {
    engine::Group& group;
    SitePrices prices = {};
    std::string infoTitle = {};
    std::string info = {};
    std::function<void(SiteAction)> onPress = {};
    engine::Callback onclose = {};
};

/// A site with its probe's report.
ActionBar& showPlanetHoleBolidInfoWindow(const ProbedSiteBarOptions& options);

} // namespace orbivane::gameui
