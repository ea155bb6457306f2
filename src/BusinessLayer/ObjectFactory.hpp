/// Builds every live object from its data file and its save record, and gives each an identity.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ObjectData.hpp"
#include "BusinessLayer/RigData.hpp"

#include <set>
#include <string_view>

namespace orbivane {

struct WeaponMount;

/// Reads files through the current `ObjectHost`. What cannot be built is null, or left out.
class ObjectFactory {
public:
    // Units, weapons, stock items and ships. An entry's own class wins over `classKey`.

    std::shared_ptr<GameObject> gameUnit(const ObjectData& entry, std::string_view classKey = {});
    /// `build<GameUnit>({.id = "3"}, "soldiers")`; null also when the object is no `T`.
    template <typename T>
    std::shared_ptr<T> build(const ObjectData& entry, std::string_view classKey = {}) {
        return std::dynamic_pointer_cast<T>(gameUnit(entry, classKey));
    }
    /// For a list of records as saves, events and the shop hold them.
    ObjectList gameUnits(const engine::Record& objectsData, std::string_view classKey = {});
    std::shared_ptr<GameWeapon> gameWeapon(const ObjectData& entry, const WeaponMount& mount);

    // The roots of a game, each from one record {id, uniqId, params} of its save or start file

    std::shared_ptr<GameShip> gameShip(const engine::Record& saved);
    std::shared_ptr<GameGalaxy> gameGalaxy(const engine::Record& saved);
    /// The planets of a system. `saved` is the whole of that system's save, or a null record.
    ById<GameSpaceBodyPlanet> planetSystemData(const GameGalaxy& galaxy,
                                               const std::string& planetSystemId,
                                               const engine::Record& saved);

    // Files that are read anew on each call

    std::shared_ptr<const BaseDialog> getDialogById(const std::string& id) const;
    /// The manual comes in the current language.
    std::shared_ptr<const BaseDialog> getBookById(const std::string& id) const;
    engine::Record getShopData() const;

    /// The data file of a path such as "Units/Ships_v3", read once; a null record when missing.
    const engine::Record& getJsonData(const std::string& dataPath);

    // Identities

    /// Answers `saved` when it is not empty, and otherwise an identity that was never in use.
    std::string claimUniqId(const std::string& saved);
    /// Keeps every `uniqId` within a record from being issued, before its objects are built.
    void reserveUniqIds(const engine::Record& record);

    /// The class keys, each with its data path.
    static std::map<std::string, std::string> objectClassRegistry();
    /// The rigs that are shown most often, which are worth loading at the start.
    static std::vector<RigData> rigsToPreload();

private:
    template <typename Make>
    std::shared_ptr<GameObject> buildFrom(const std::string& dataPath, const ObjectData& entry,
                                          Make make);

    std::map<std::string, engine::Record> _jsonDatas;
    std::set<std::string> _usedUniqIds;
};

} // namespace orbivane
