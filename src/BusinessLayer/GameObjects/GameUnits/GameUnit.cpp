/*
 * Holds what all units share: special weapons, implants, events, and the texts and pictures that
 * present them. The constructor restores the implants from the save, and `dataForSave` writes them
 * back. Cleaning goes through `selfUpdateObjectForType`, which picks the object that carries an
 * option and which subclasses may override. For presentation, the unit's kind supplies the text
 * prefix, the art path and the rig.
 */
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane {

using engine::Record;

namespace {

constexpr ResourceType explainedOptions[] = {
    features::armor,          features::damage,   features::accuracy,
    features::response,       features::speed,    features::shootsCount,
    features::attackDistance, features::capacity, features::life,
};

} // namespace

GameUnit::GameUnit(const DefinitionData& data, const Record& currentParams, const UnitKind& kind)
    : ArmedObject(std::make_unique<BaseUnit>(data, kind), data.params, currentParams) {
    // Nothing from `currentParams` is passed on here, so special weapons start from the definition
    // on every load.
    if (data.params.has("weaponsStandart"))
        _weaponsSpecial = buildWeapons(data.params["weaponsSpecial"], {});
    for (const Record& implant : currentParams["installedDetails"].elements())
        _installedDetails.push_back(ItemKind::fromRecord(implant));
}

// In battle

std::shared_ptr<GameWeapon> GameUnit::weaponSpecial(int number) const {
    return numbered(_weaponsSpecial, number);
}

std::string GameUnit::attackAnimationType(int btnkey) const {
    const auto& names = viewParams().rigSlotAttackNames;
    // Button 1 gives `attack1` even if the rig names an attack for it; other buttons fall back on
    // it when they have no name.
    return btnkey != 1 && names.contains(btnkey) ? names.at(btnkey) : unitAnimations::attack1;
}

// In the converter

bool GameUnit::hasInstalledDetail(const ItemKind& implant) const {
    return std::find(_installedDetails.begin(), _installedDetails.end(), implant) !=
           _installedDetails.end();
}

std::shared_ptr<GameUnit> GameUnit::freshTwin() const {
    // Only the id is passed, without any saved state, so the twin starts as a new unit would.
    return ObjectHost::current().factory().build<GameUnit>({.id = id()}, unitType().name());
}

void GameUnit::nanoClean() {
    const auto fresh = freshTwin();
    // Comes before anything is cleared, so that a failed build leaves the unit as it was.
    if (!fresh)
        return;
    _installedDetails.clear();
    resetFeaturesFrom(*fresh);
    // The weapon and a worker's first container are objects of their own, so they are reset
    // separately. Where `capacity` is not overridden, it leads back to the unit itself, which is
    // then reset a second time from the same twin.
    for (ResourceType carried : {features::damage, features::capacity}) {
        const auto part = selfUpdateObjectForType(carried);
        const auto freshPart = fresh->selfUpdateObjectForType(carried);
        if (part && freshPart)
            part->resetFeaturesFrom(*freshPart);
    }
}

std::shared_ptr<GameObject> GameUnit::selfUpdateObjectForType(ResourceType type) {
    if (type == features::damage || type == features::attackDistance)
        return weaponStandart();
    // `shared_from_this` needs a unit that a `shared_ptr` already owns, so this must not be
    // reached from a constructor.
    return shared_from_this();
}

ActiveEvents GameUnit::checkActiveEvents() const {
    return {.upgradeEvent = findEvent(EventType::upgrade),
            .upgradeConverterEvent = findEvent(EventType::upgradeConverter),
            .demountConverterEvent = findEvent(EventType::demountConverter),
            .repairConverterEvent = findEvent(EventType::repairConverter)};
}

// Presentation

std::string GameUnit::name() const {
    return LOC(definition().kind().textPrefix + ("_" + id() + "_name"));
}

std::string GameUnit::description() const {
    const UnitKind& kind = definition().kind();
    return kind.isCreature ? "" : LOC(kind.textPrefix + ("_" + id() + "_dscrp"));
}

std::string GameUnit::avatarPath() const {
    return definition().kind().artPath() + id() + "/avatar.png";
}

RigData GameUnit::rigData() const {
    return definition().kind().rigData(artFolder(), viewParams().rigSettings);
}

InfoViewParams GameUnit::infoViewParams() const {
    InfoViewParams params{.trashButtonTitle = "unit.trash",
                          .descriptionView =
                              DescriptionView{description(), ObjectPicture::ofRig(rigData())}};
    // Creatures get neither the update and repair buttons nor the explained options.
    if (definition().kind().isCreature)
        return params;

    params.showUpdateButton = true;
    params.showRepairButton = true;
    params.customSelectOptionView = true;
    for (ResourceType option : explainedOptions) {
        params.customDescriptionViewParams[option].description =
            LOC("unit_infoOption_" + std::string(option.name()) + "_dscrp");
    }
    return params;
}

ObjectPicture GameUnit::converterViewParams() const {
    return ObjectPicture::ofRig(rigData(), definition().kind().converterRigScale);
}

Record GameUnit::dataForSave() const {
    Record implants = Record::list();
    for (const ItemKind& implant : _installedDetails)
        implants.push(implant.toRecord());

    Record record = ArmedObject::dataForSave();
    // `class` is the same name by which `freshTwin` asks the factory for a unit. It stands at the
    // top of the record, while the implants go into `params`, where the constructor looks for
    // them.
    record.set("class", unitType().name());
    record.edit("params").set("installedDetails", std::move(implants));
    return record;
}

} // namespace orbivane
