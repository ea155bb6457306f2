/// A typed value: every option, price, reward and loss of the game is one.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"
#include "BusinessLayer/Value.hpp"

#include <string>
#include <vector>

namespace orbivane {

class Resource {
public:
    Resource() = default;
    /// `Value()` as the value makes a resource without one, which a price shows as a bare icon.
    Resource(ResourceType type, Value value = 0) : _resourceType(type), _value(std::move(value)) {}

    ResourceType type() const { return _resourceType; }
    std::string_view name() const { return _resourceType.name(); }
    std::string_view parentType() const { return _resourceType.parentType(); }
    std::string title() const { return _resourceType.title(); }

    /// One reading of the value: a random one differs from call to call. 0 without a number.
    double getValue() const { return _value.read(); }
    /// The value as it is stored.
    const Value& value() const { return _value; }
    void setValue(Value value) { _value = std::move(value); }

    bool operator==(const Resource&) const = default;

private:
    ResourceType _resourceType;
    Value _value = 0;
};

/// A price (its amounts are negative), a reward or a loss.
using Resources = std::vector<Resource>;

/// Reads a map from feature name to value, in ascending order of the names.
Resources resourcesFromRecord(const engine::Record& amounts);

/// The entry of that type, or null.
const Resource* findResource(const Resources& resources, ResourceType type);

/// One reading of the entry of that type; 0 when there is none.
double amountOf(const Resources& resources, ResourceType type);

} // namespace orbivane
