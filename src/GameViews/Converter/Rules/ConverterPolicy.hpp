/// What sets the converter, the hero's implant bench and the older converter apart.
#pragma once

#include "BusinessLayer/ObjectData.hpp"
#include "GameModel/Globals.hpp"
#include "GameViews/Converter/Rules/Load.hpp"

namespace orbivane {
class ViewModel;
}

namespace orbivane::converter {

/// What the player was about to pay for.
enum class Purchase { conversion, repairPrompt, speedUp };

struct Loot {
    std::vector<ItemKind> components = {};
    Resources resources = {};
};

/// The resource that is too low for the load's power, or no type.
ResourceType lacksForPower(const Load& raised);
/// The resources shrink with the chance, and a trophy yields a component only to a reagent.
Loot lootByChance(const Load& load, double chance);
/// One of the wreck's loot components: the first three times in five. Empty when it has none.
std::vector<ItemKind> drawLootComponent(const GameObject& wreck);
/// One reading of each of the wreck's loot resources.
Resources drawLootResources(const GameObject& wreck);
void tellShortageInToast(const ViewModel& model, ResourceType missing, Purchase purchase);

/// The defaults are the converter's.
struct ConverterPolicy {
    // Paying

    /// The energy or food for each per cent of power.
    double pricePerPower = 0.5;
    /// Asked before the power is raised to less than full.
    ResourceType (*refusalTest)(const Load& raised) = lacksForPower;
    int Globals::*refusalCount = &Globals::powerRefusalCount;
    void (*tellShortage)(const ViewModel&, ResourceType missing, Purchase) = tellShortageInToast;

    // Converting

    Loot (*demountLoot)(const Load& load, double chance) = lootByChance;
    /// A unit remembers its components and refuses a second of a kind; implants are only counted.
    bool tracksInstalledDetails = true;
    /// The options that must be whole before they are upgraded.
    std::vector<ResourceType> repairedFirst = {features::armor, features::life};
    /// A container's job remembers its reagent, and shows it in the slot.
    bool recordsReagent = true;
    bool isInstantInVideoMode = true;
    /// True: every conversion counts for `didUsedConverter`, and the end of a job does not.
    bool countsAttemptsAsUse = false;

    // Showing

    /// The lines above the convert button that warn of a missing reagent or a poor repair.
    bool showsHints = true;
    /// A damage component shows the icon of the weapon that it would improve.
    bool showsWeaponIcons = true;
    /// A component row with none left still shows its value and takes taps, to lead to the shop.
    bool offersMissingComponents = false;
    bool chimesAfterUpgrade = true;
    /// Collecting a demount raises a toast besides those for its components.
    bool announcesDemount = false;
};

} // namespace orbivane::converter
