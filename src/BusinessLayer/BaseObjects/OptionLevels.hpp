/// The levels through which an option can be upgraded, and how data files spell them.
#pragma once

#include "BusinessLayer/Resource.hpp"

#include <map>
#include <optional>

namespace orbivane {

struct OptionLevel {
    /// The option's maximum while an object stands at this level.
    Resource resource = {};
    /// What reaching this level costs; empty on level 1.
    Resources priceData = {};
    /// For a mission, the end of its banner's text key.
    std::string titleData = {};
    /// How long reaching this level takes, in seconds.
    std::optional<double> timeData = {};
    /// The value that the data gave, whatever has been written over `resource` since.
    Value builtValue = resource.value();
};

/// Level 1 first.
using OptionLevels = std::vector<OptionLevel>;
using DefaultOptions = std::map<ResourceType, OptionLevels>;

/// The levels of a feature from its first value, the object's own update entry for it and the
/// `updates` of the whole file.
OptionLevels buildLevels(const Resource& first, const engine::Record& own,
                         const engine::Record& fileUpdates);

/// Weapons differ: ranges grow at both ends, steps never multiply and only listed times count.
OptionLevels buildWeaponLevels(const Resource& first, const engine::Record& own,
                               const engine::Record& fileUpdates);

/// A counter from 0 with one level for each threshold, up to the first gap.
OptionLevels buildMissionLevels(ResourceType mission, const engine::Record& entry);

} // namespace orbivane
