/*
 * Builds the standard weapons of an object from its data entry and writes them back when it is
 * saved. For each entry, the saved record of the same kind, if there is one, supplies the state
 * and the factory makes the weapon. Loading and saving share the "weaponsStandart" key inside the
 * params, so the two must change together.
 */
#include "BusinessLayer/GameObjects/ArmedObject.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/SaveLists.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"

namespace orbivane {

using engine::Record;

ArmedObject::ArmedObject(std::unique_ptr<BaseObject> baseObject, const Record& entry,
                         const Record& currentParams)
    : GameObject(std::move(baseObject), currentParams),
      _weaponsStandart(buildWeapons(entry["weaponsStandart"], currentParams["weaponsStandart"])) {}

ObjectData ArmedObject::withSavedState(const Record& entry, const Record& saved) {
    const ItemKind kind = ItemKind::fromRecord(entry);
    ObjectData data{.id = kind.id, .typeId = kind.typeId, .params = entry["params"]};
    for (const Record& candidate : saved.elements()) {
        if (ItemKind::fromRecord(candidate) == kind) {
            data.uniqId = idFromRecord(candidate["uniqId"]);
            // Saved params replace the entry's as a whole; the two are not merged.
            data.params = candidate["params"];
        }
    }
    return data;
}

List<GameWeapon> ArmedObject::buildWeapons(const Record& entries, const Record& saved) {
    List<GameWeapon> weapons;
    for (const Record& entry : entries.elements()) {
        // The mount comes from the entry every time: a save holds only the weapon's options.
        WeaponMount mount = WeaponMount::fromParams(entry["params"]);
        if (entry.has("soundParams"))
            mount.soundParams = SoundParams::fromRecord(entry["soundParams"]);
        // Entries for which the factory returns null are skipped, so weapon numbers count the
        // weapons built: if the first entry is unknown, the second becomes weapon 1.
        if (auto weapon =
                ObjectHost::current().factory().gameWeapon(withSavedState(entry, saved), mount))
            weapons.push_back(std::move(weapon));
    }
    return weapons;
}

std::shared_ptr<GameWeapon> ArmedObject::weaponStandart(int number) const {
    return numbered(_weaponsStandart, number);
}

Record ArmedObject::dataForSave() const {
    // The base class makes the record first, and the weapons are then added to its params.
    Record record = GameObject::dataForSave();
    record.edit("params").set("weaponsStandart", saveRecordsOf(_weaponsStandart));
    return record;
}

} // namespace orbivane
