/// Anyone who can stand on a battle board. Aliens and creatures are plain units of their kind.
#pragma once

#include "BusinessLayer/BaseObjects/BaseUnits/BaseUnit.hpp"
#include "BusinessLayer/GameObjects/ArmedObject.hpp"

namespace orbivane {

class GameUnit : public ArmedObject {
public:
    GameUnit(const DefinitionData& data, const engine::Record& currentParams, const UnitKind& kind);

    ResourceType unitType() const override { return definition().kind().unitType; }

    // In battle

    /// The types of square that the unit may walk on besides open ground.
    const std::vector<int>& tiles() const { return definition().tiles(); }
    const engine::Record& behavior() const { return definition().behavior(); }
    std::optional<double> generation() const { return definition().generation(); }
    /// Special weapons start anew with every load.
    const List<GameWeapon>& weaponsSpecial() const { return _weaponsSpecial; }
    std::shared_ptr<GameWeapon> weaponSpecial(int number = 1) const;
    int countOfWeaponSpecials() const { return int(_weaponsSpecial.size()); }
    /// The animation of an attack with the weapon of that number.
    virtual std::string attackAnimationType(int btnkey = 1) const;

    // In the converter

    /// The implants that the unit cannot take a second time.
    const std::vector<ItemKind>& installedDetails() const { return _installedDetails; }
    bool hasInstalledDetail(const ItemKind& implant) const;
    void addInstalledDetail(ItemKind implant) { _installedDetails.push_back(std::move(implant)); }
    /// Undoes every implant: the unit, its first weapon and its first container are as new.
    virtual void nanoClean();
    std::shared_ptr<GameObject> selfUpdateObjectForType(ResourceType type) override;
    ActiveEvents checkActiveEvents() const override;

    // Presentation

    std::string name() const override;
    std::string description() const override;
    std::string avatarPath() const override;
    bool hasRigObject() const override { return true; }
    RigData rigData() const override;
    InfoViewParams infoViewParams() const override;
    ObjectPicture converterViewParams() const override;
    std::vector<ResourceType> infoOptions() const override { return definition().infoOptions(); }

    engine::Record dataForSave() const override;

protected:
    /// A new unit of this kind and id, as the shop would sell it.
    std::shared_ptr<GameUnit> freshTwin() const;

private:
    const BaseUnit& definition() const { return static_cast<const BaseUnit&>(baseObject()); }

    List<GameWeapon> _weaponsSpecial;
    std::vector<ItemKind> _installedDetails;
};

} // namespace orbivane
