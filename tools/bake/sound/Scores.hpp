/// Score files: several sounds to a file, each baked for both families of platforms.
#pragma once

#include "bake/Oven.hpp"

namespace bake {

void addSoundJobs(const Path& content, const Cache& cache, std::vector<Job>& jobs, Report& report);

} // namespace bake
