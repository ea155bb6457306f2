/*
 * Chooses the cards of a unit, their headings and which of them offer an upgrade. The constructor
 * goes through the hold once and notes the options that its implants could raise, and
 * `offersUpgrade` answers from that set. The rest starts from `subject`, which is looked up on
 * each call, so cards made earlier may carry objects of a unit since replaced.
 */
#include "GameViews/Ship/InfoViewModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"

namespace orbivane {
namespace {

constexpr int treatmentWeapon = 2;

std::set<std::string> implantsOf(const GameObject* object) {
    if (!object || !object->convertationData())
        return {};
    const auto& ids = object->convertationData()->updateComponents;
    return {ids.begin(), ids.end()};
}

/// A unit that takes no implants of its own takes none for its weapon either.
std::set<std::string> acceptedImplants(const GameUnit& unit) {
    // Both sets are merged into one, so an implant counts if either the unit or its standard
    // weapon takes it.
    std::set<std::string> ids = implantsOf(&unit);
    if (!ids.empty())
        ids.merge(implantsOf(unit.weaponStandart().get()));
    return ids;
}

/// A card's heading is a noun ("Repair" as a figure), never the verb of the repair buttons.
OptionName aidName(const std::string& aid, const std::string& headingKey) {
    return {LOC(headingKey), LOC("unit_infoOption_" + aid + "_dscrp")};
}

} // namespace

InfoViewModel::InfoViewModel(const ViewData& params) : _object(params.unit) {
    // `unit()` reads `_object`, which the initialiser has set by now.
    const std::set<std::string> accepted = acceptedImplants(*unit());
    for (const auto& implant : hold().objectsAs<GameComponent>(ResourceTypes::stock::components))
        if (implant->feature() && accepted.contains(implant->id()))
            _availableOptionsToUpdate.insert(implant->feature()->type());
}

// Falls back on the object the window was opened with when the hold has none with that id.
std::shared_ptr<GameObject> InfoViewModel::subject() const {
    const auto held = hold().findObject(_object->uniqId());
    return held ? held : _object;
}

std::shared_ptr<GameUnit> InfoViewModel::unit() const {
    return subject()->as<GameUnit>();
}

OptionCards InfoViewModel::optionsArray() const {
    const auto shown = unit();
    OptionCards cards;
    // Healing is shown as the damage of the treatment weapon if the unit has one. Any other option
    // needs a carrier, and one without gets no card.
    for (ResourceType option : shown->infoOptions()) {
        if (option == features::hill && shown->weaponStandart(treatmentWeapon))
            cards.push_back({shown->weaponStandart(treatmentWeapon), features::damage});
        else if (auto carrier = shown->selfUpdateObjectForType(option))
            cards.push_back({std::move(carrier), option});
    }
    return cards;
}

bool InfoViewModel::isTreatment(const OptionCard& card) const {
    return card.object == unit()->weaponStandart(treatmentWeapon);
}

OptionName InfoViewModel::currentOptionName(const OptionCard& card) const {
    // The treatment weapon is asked about first, so it is headed as treatment whatever its own aid
    // says.
    const WeaponAid aid = card.info().weaponRepairOrHill();
    if (isTreatment(card) || aid == WeaponAid::hill)
        return aidName("treatment", "features.treatment");
    if (aid == WeaponAid::repair)
        return aidName("repair", "features.repairing");
    return {card.info().currentOptionName()};
}

bool InfoViewModel::offersUpgrade(const OptionCard& card) const {
    // The treatment card carries the damage option, so without the first test an implant that
    // raises damage would put an upgrade on it.
    return !isTreatment(card) && _availableOptionsToUpdate.contains(card.option);
}

// The kind of purchase makes no difference here; the toast names only what is missing.
void InfoViewModel::tellShortage(ResourceType missing, Purchase) {
    showShortageToast(missing);
}

} // namespace orbivane
