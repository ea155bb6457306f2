/// Figures standing in pictures: a pose of a rig, as vector art again.
#pragma once

#include "bake/Cache.hpp"
#include "bake/rigs/Figure.hpp"

#include "Engine/Rig/Pose.hpp"

namespace bake {

/// The pose that "attack1 40" names: an animation and a time in per cent. The empty text is the
/// rest.
engine::rig::Pose poseOf(const engine::rig::Skeleton& skeleton, const std::string& pose);

/// Adds to an element of the given sheet the figure that its "data-figure" names, as its
/// "data-pose", "data-skin", "data-omit", "data-focus" and "data-fit" ask.
void drawFigureInto(Element& element, const std::string& sheet, FigureLibrary& figures,
                    const Cache& cache);

} // namespace bake
