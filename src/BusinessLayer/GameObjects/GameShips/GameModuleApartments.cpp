/*
 * Ties the crew's list of persons to the module's options: the first person counts as the hero,
 * and his own resource stands in for the module's current one.
 */
#include "BusinessLayer/GameObjects/GameShips/GameModuleApartments.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"

namespace orbivane {

GameModuleApartments::GameModuleApartments(const DefinitionData& data,
                                           const engine::Record& currentParams)
    : GameModule(data, currentParams, ResourceTypes::ship::apartments) {
    loadLists(ResourceTypes::apartments::types, currentParams);
}

std::shared_ptr<GameUnitPerson> GameModuleApartments::hero() const {
    const ObjectList& persons = objects(ResourceTypes::apartments::persons);
    return persons.empty() ? nullptr : persons.front()->as<GameUnitPerson>();
}

Resource* GameModuleApartments::currentResource(ResourceType type) {
    const auto captain = hero();
    // Without a hero, or for an option that he lacks, the module's own resource answers, so the
    // order of the persons decides whose values are seen.
    Resource* his = captain ? currentResourceOf(*captain, type) : nullptr;
    return his ? his : GameModule::currentResource(type);
}

} // namespace orbivane
