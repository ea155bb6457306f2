/*
 * Keeps objects in lists keyed by the name of a resource type, and finds, adds, removes and saves
 * them there. The hold and the crew quarters call `loadLists` while they are built, which fills
 * the lists from the save through the object factory; `dataForSave` writes them back under the
 * same names. The lists share ownership of their objects, so a removed one lives on only while
 * someone else still holds it.
 */
#include "BusinessLayer/GameObjects/GameShips/GameModule.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/SaveLists.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane {

using engine::Record;

namespace {

/// Looks in the list of that type, or in all lists when there is no type.
template <typename Lists, typename Test>
std::shared_ptr<GameObject> findHeld(const Lists& lists, ResourceType only, Test test) {
    for (const auto& [name, objects] : lists) {
        // The lists lie in a sorted map, so with no type given they are searched in the order of
        // their names and the first match wins.
        if (only && only.name() != name)
            continue;
        for (const auto& object : objects) {
            if (test(*object))
                return object;
        }
    }
    return nullptr;
}

} // namespace

GameModule::GameModule(const DefinitionData& data, const Record& currentParams,
                       ResourceType moduleType)
    : GameObject(std::make_unique<BaseObject>(data), currentParams), _moduleType(moduleType) {}

// Held lists

void GameModule::loadLists(std::span<const ResourceType> lists, const Record& currentParams) {
    // Opening the lists first gives those without saved objects an empty entry. The loop below
    // then replaces whole lists, and it also opens a saved name that is not among the given ones.
    for (ResourceType list : lists)
        _capacity.try_emplace(std::string(list.name()));
    for (const auto& [name, saved] : currentParams["capacity"].items())
        _capacity[name] = ObjectHost::current().factory().gameUnits(saved, name);
}

ObjectList& GameModule::objects(ResourceType list) {
    // Asking for a list that does not exist yet opens it, and the empty list then goes into the
    // next save. The const overload leaves the map as it is.
    return _capacity[std::string(list.name())];
}

const ObjectList& GameModule::objects(ResourceType list) const {
    // Lives as long as the program, so the reference returned for a missing list stays valid.
    static const ObjectList none;
    const auto found = _capacity.find(list.name());
    return found == _capacity.end() ? none : found->second;
}

std::shared_ptr<GameObject> GameModule::findObject(const std::string& uniqId,
                                                   ResourceType list) const {
    return findHeld(_capacity, list,
                    [&](const GameObject& held) { return held.uniqId() == uniqId; });
}

bool GameModule::isObject(const GameObject& object, ResourceType list) const {
    return findHeld(_capacity, list, [&](const GameObject& held) { return &held == &object; }) !=
           nullptr;
}

bool GameModule::addObjectForOption(std::shared_ptr<GameObject> object, ResourceType list) {
    if (!object || !list)
        return false;
    objects(list).push_back(std::move(object));
    return true;
}

bool GameModule::removeObject(const GameObject& object, ResourceType list) {
    if (list)
        return removeFromList(object, list.name());
    // The list named after the object's own type is tried first. The others follow because
    // `addObjectForOption` lets an object lie under any type. The search stops at the first list
    // that gives something up, so one call removes at most one entry.
    if (removeFromList(object, object.unitType().name()))
        return true;
    return std::any_of(_capacity.begin(), _capacity.end(),
                       [&](const auto& entry) { return removeFromList(object, entry.first); });
}

bool GameModule::removeFromList(const GameObject& object, std::string_view listName) {
    const auto list = _capacity.find(listName);
    if (list == _capacity.end())
        return false;

    // Another kind of object may share an implant's id and type id.
    const ResourceType implants = ResourceTypes::stock::components;
    // An implant is matched by id and type id, so a separately built equal one also takes out a
    // held one; of two with id 3 and type id 1, the first in the list goes. Everything else must
    // be the very same object.
    const bool anyEqualWillDo = listName == implants.name() && object.unitType() == implants;
    ObjectList& held = list->second;
    const auto found = std::find_if(held.begin(), held.end(), [&](const auto& candidate) {
        return anyEqualWillDo
                   ? candidate->id() == object.id() && candidate->typeId() == object.typeId()
                   : candidate.get() == &object;
    });
    if (found == held.end())
        return false;
    // This may drop the last share of the object. If the list was its only owner, `object` dangles
    // from here on, so it must not be read after a successful removal.
    held.erase(found);
    return true;
}

ActiveEvents GameModule::checkActiveEvents() const {
    return {.upgradeEvent = findEvent(EventType::upgrade)};
}

// Presentation

std::string GameModule::name() const {
    return LOC("ship_" + std::string(_moduleType.name()));
}

std::string GameModule::description() const {
    return LOC(std::string(_moduleType.name()) + "_" + id() + "_dscrp");
}

std::vector<ResourceType> GameModule::infoOptions() const {
    using namespace features;
    namespace ship = ResourceTypes::ship;
    static const std::map<ResourceType, std::vector<ResourceType>> rows = {
        {ship::stock, {armor, metals}},    {ship::jumper, {armor, consumption, generate, energy}},
        {ship::apartments, {armor, food}}, {ship::converter, {armor, crash}},
        {ship::bolids, {armor, landing}},  {ship::hangar, {armor}},
    };
    // `at` throws for a type without a row, so a new type of module needs one in the table above.
    return rows.at(_moduleType);
}

Record GameModule::dataForSave() const {
    Record record = GameObject::dataForSave();
    for (const auto& [name, held] : _capacity)
        record.edit("params").edit("capacity").set(name, saveRecordsOf(held));
    return record;
}

} // namespace orbivane
