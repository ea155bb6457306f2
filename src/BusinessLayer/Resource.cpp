/*
 * Turns a map of feature amounts into a resource list and finds single types in such a list by
 * linear search, where the first match wins.
 */
#include "BusinessLayer/Resource.hpp"

#include "Engine/Core/Record.hpp"

namespace orbivane {

// A name that is no feature still adds an entry, one with no type.
Resources resourcesFromRecord(const engine::Record& amounts) {
    Resources resources;
    for (const auto& [name, amount] : amounts.items())
        resources.emplace_back(ResourceTypes::feature(name), Value::fromRecord(amount));
    return resources;
}

const Resource* findResource(const Resources& resources, ResourceType type) {
    for (const Resource& resource : resources) {
        if (resource.type() == type)
            return &resource;
    }
    return nullptr;
}

double amountOf(const Resources& resources, ResourceType type) {
    const Resource* resource = findResource(resources, type);
    return resource ? resource->getValue() : 0;
}

} // namespace orbivane
