/// The game's fonts, copied with their licences from the packages that the system has installed.
#pragma once

#include "bake/Oven.hpp"

namespace bake {

void addFontJobs(std::vector<Job>& jobs);

} // namespace bake
