/// Draws a figure's parts onto one page, and writes the three files of its rig.
#pragma once

#include "Engine/Rig/RigAsset.hpp"
#include "bake/Oven.hpp"
#include "bake/art/Bitmap.hpp"
#include "bake/rigs/Figure.hpp"

namespace bake {

struct BakedRig {
    engine::RigAsset asset;
    Bitmap page;
};

BakedRig bakeRig(const Figure& figure, const Cache& cache);

/// The box that holds every frame of the animation.
engine::Bounds sweepOf(const engine::RigAsset& asset, const engine::rig::Animation& animation);

/// For each target T of the figure: T.json, T@2x.atlas and T@2x.png.
void addRigJobs(const Figure& figure, const Cache& cache, std::vector<Job>& jobs);

} // namespace bake
