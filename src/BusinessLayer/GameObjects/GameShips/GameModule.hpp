/// A part of a ship, with options of its own and named lists of the objects that it holds.
#pragma once

#include "BusinessLayer/GameObjects/GameObject.hpp"

namespace orbivane {

/// The converter, the bay of bolides and all modules of a ship in the shop are plain modules.
class GameModule : public GameObject {
public:
    GameModule(const DefinitionData& data, const engine::Record& currentParams,
               ResourceType moduleType);

    ResourceType moduleType() const { return _moduleType; }
    ResourceType unitType() const override { return _moduleType; }

    // Held lists. Only the name of a list's type counts.

    /// The module's own list: sorting it reorders the hold and its next save.
    ObjectList& objects(ResourceType list);
    const ObjectList& objects(ResourceType list) const;
    /// A copy of a list, with those of its objects that are of class `T`.
    template <typename T>
    List<T> objectsAs(ResourceType list) const {
        List<T> found;
        for (const auto& object : objects(list)) {
            if (auto typed = object->template as<T>())
                found.push_back(std::move(typed));
        }
        return found;
    }
    /// The object of that identity in a list, or in any list; null when it is not held.
    std::shared_ptr<GameObject> findObject(const std::string& uniqId, ResourceType list = {}) const;
    /// Whether this very object is in a list, or in any list.
    bool isObject(const GameObject& object, ResourceType list = {}) const;
    virtual bool addObjectForOption(std::shared_ptr<GameObject> object, ResourceType list);
    /// Takes the object out of a list, or of whichever holds it. Equal implants count as one.
    bool removeObject(const GameObject& object, ResourceType list = {});

    ActiveEvents checkActiveEvents() const override;
    std::string name() const override;
    std::string description() const override;
    std::vector<ResourceType> infoOptions() const override;
    engine::Record dataForSave() const override;

protected:
    /// Opens the given lists, then builds what the save holds.
    void loadLists(std::span<const ResourceType> lists, const engine::Record& currentParams);

private:
    bool removeFromList(const GameObject& object, std::string_view listName);

    ResourceType _moduleType;
    std::map<std::string, ObjectList, std::less<>> _capacity;
};

} // namespace orbivane
