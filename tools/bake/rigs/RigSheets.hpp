/// Contact sheets of rigs, drawn from their atlases just as the game draws them.
#pragma once

#include "bake/art/ContactSheet.hpp"
#include "bake/rigs/RigFiles.hpp"

namespace bake {

struct RigSheetOptions {
    /// Patterns for the animations to show frame by frame.
    std::vector<std::string> animations = {"*"};
    int frames = 8;
    /// For a line-up: the poses in which each figure stands, such as "death 100".
    std::vector<std::string> poses = {""};
    bool showsBones = false;
    std::string skin = {};
};

/// One row for each animation.
void addAnimationRows(const BakedRig& rig, const RigSheetOptions& options, int width,
                      ContactSheet& sheet);

/// The rig in each of the poses, at `zoom` pixels to a unit of its coordinates.
void addToLineUp(const BakedRig& rig, const std::string& name, const RigSheetOptions& options,
                 float zoom, ContactSheet& sheet);

} // namespace bake
