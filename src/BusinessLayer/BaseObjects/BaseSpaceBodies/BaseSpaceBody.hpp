/// The definition of a planet system, a planet or a surface site.
#pragma once

#include "BusinessLayer/BaseObjects/BaseObject.hpp"

#include <initializer_list>

namespace orbivane {

/// Templates whose "${key}" placeholders the space map fills in; empty where none is given.
struct BodyTitles {
    std::string name = {};
    /// Describes a planet system or a site.
    std::string text = {};
    /// Describes a planet seen from its system.
    std::string system = {};
    /// Describes a planet seen from its orbit.
    std::string orbit = {};
    /// Describes a site once it has been probed.
    std::string result = {};
};

class BaseSpaceBody : public BaseObject {
public:
    /// `counters` are the options that record the player's progress, each starting at 0.
    BaseSpaceBody(const DefinitionData& data, std::initializer_list<ResourceType> counters);

    const BodyTitles& titleData() const { return _titleData; }

private:
    BodyTitles _titleData;
};

} // namespace orbivane
