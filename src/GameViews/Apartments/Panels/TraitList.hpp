/// The hero's traits as six two-sided bars, for his sheet and the traits screen.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::apartments {

/// Each bar is named after its trait.
void addTraitList(Group& group, Bounds box);

} // namespace orbivane::apartments
