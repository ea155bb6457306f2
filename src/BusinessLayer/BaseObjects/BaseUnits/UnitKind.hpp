/// The thirteen kinds of unit, as far as they differ only in names, pictures and numbers.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"
#include "BusinessLayer/ViewParams.hpp"

#include <span>
#include <vector>

namespace orbivane {

struct UnitKind {
    /// Its name is the kind's class key and the folder of its art.
    ResourceType unitType = {};
    const char* dataPath = "";
    /// Begins the text keys of its names and descriptions.
    const char* textPrefix = "";
    /// The rows of its information window.
    std::span<const ResourceType> infoOptions = {};
    /// Whether the rows for armour and life are left out when a unit has no such option.
    bool listsOnlyDefinedHealth = false;
    /// Wild creatures have no description and are neither repaired nor upgraded.
    bool isCreature = false;
    /// Whether the rig in the folder of that number has the newer format.
    bool (*hasNewerRig)(double folderNumber) = [](double) { return false; };
    RigPace pace = RigPace::unit;
    float converterRigScale = ObjectPicture::windowRigScale;

    /// The folder that holds the art of all units of the kind.
    std::string artPath() const;
    /// The rig in one of its folders.
    RigData rigData(const std::string& folder, RigData settings = {}) const;
};

std::span<const UnitKind> unitKinds();

/// The kind of that class key, or null.
const UnitKind* findUnitKind(std::string_view classKey);

} // namespace orbivane
