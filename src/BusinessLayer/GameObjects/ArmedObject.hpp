/// What units and ships share: the standard weapons that their entry lists, saved with them.
#pragma once

#include "BusinessLayer/GameObjects/GameObject.hpp"

namespace orbivane {

class ArmedObject : public GameObject {
public:
    const List<GameWeapon>& weaponsStandart() const { return _weaponsStandart; }
    /// Weapons count from 1; null when there is no such weapon.
    std::shared_ptr<GameWeapon> weaponStandart(int number = 1) const;
    int countOfWeaponStandart() const { return int(_weaponsStandart.size()); }

    /// The slots of the rig that shots start from.
    const std::vector<std::string>& rigSlotFirePointNames() const {
        return viewParams().rigSlotFirePointNames;
    }

    engine::Record dataForSave() const override;

protected:
    ArmedObject(std::unique_ptr<BaseObject> baseObject, const engine::Record& entry,
                const engine::Record& currentParams);

    /// One weapon for each entry that the weapons' file knows, in its saved state if it has one.
    static List<GameWeapon> buildWeapons(const engine::Record& entries,
                                         const engine::Record& saved);
    /// The entry with the state and identity of the last saved record of its id and type id.
    static ObjectData withSavedState(const engine::Record& entry, const engine::Record& saved);

    template <typename T>
    static std::shared_ptr<T> numbered(const List<T>& list, int number) {
        return number >= 1 && number <= int(list.size()) ? list[number - 1] : nullptr;
    }

private:
    List<GameWeapon> _weaponsStandart;
};

} // namespace orbivane
