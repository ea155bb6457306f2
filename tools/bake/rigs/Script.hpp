/// Reads the small language of body plans and figures, which content/README.md describes.
#pragma once

#include "bake/rigs/Plan.hpp"

#include <functional>

namespace bake {

struct Script {
    std::string text = {};
    std::string file = {};
    int firstLine = 1;
};

/// Called for "plan NAME" and "like NAME" with both words, to read that script into the same plan.
using ScriptIncluder = std::function<void(const std::string&, const std::string&)>;

/// Changes the plan line by line. Throws a SourceError at the first line that makes no sense.
void readScript(const Script& script, Plan& plan, const ScriptIncluder& include);

} // namespace bake
