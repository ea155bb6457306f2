/*
 * Fills in a converter policy with fixed settings and two functions: one finds out whether a stake
 * exceeds the food on hand, the other reports a shortage in a dialog. Neither keeps any state.
 */
#include "GameViews/Apartments/ImplantPolicy.hpp"

#include "GameModel/GameModel.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::apartments {
namespace {

using converter::Purchase;

ResourceType lacksFoodForStake(const converter::Load& raised) {
    // The comparison is strict, so with 50 food a power of 50 passes and 51 returns food. An empty
    // type means that nothing is lacking.
    const bool isShort = raised.power > GameModel::instance().mainResourceAmount(features::food);
    return isShort ? features::food : ResourceType();
}

void tellShortageInDialog(const ViewModel& model, ResourceType missing, Purchase purchase) {
    // The purchases differ in the record sent along with the dialog; a speed-up sends none. There
    // is no default branch, so a new kind of purchase shows no dialog until it gets a case.
    switch (purchase) {
    case Purchase::conversion:
        model.showShortageDialog(missing, Record::map({{"trainings", "yes"}}));
        break;
    case Purchase::repairPrompt:
        model.showShortageDialog(missing, Record::map({{"jump", "no"}}));
        break;
    case Purchase::speedUp:
        model.showShortageDialog(missing);
        break;
    }
}

} // namespace

converter::ConverterPolicy implantPolicy() {
    // The price of 1 per power is what lets lacksFoodForStake compare power with food directly, so
    // the two must change together.
    return {.pricePerPower = 1,
            .refusalTest = lacksFoodForStake,
            .refusalCount = &Globals::stakeRefusalCount,
            .tellShortage = tellShortageInDialog,
            .tracksInstalledDetails = false,
            .repairedFirst = {features::armor},
            .isInstantInVideoMode = false,
            .countsAttemptsAsUse = true,
            .showsWeaponIcons = false,
            .offersMissingComponents = true,
            .chimesAfterUpgrade = false};
}

} // namespace orbivane::apartments
