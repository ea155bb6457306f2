/// The hero's four options, each with a button to heal or to improve it.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::apartments {

class ApartmentsDetailViewModel;

struct HealthHandlers {
    Callback onHealed = {};
    Callback onUpgrade = {};
};

/// Its buttons are named "heal" and "upgrade-" with the option's name.
void addHealthPanel(Group& group, Bounds box, ApartmentsDetailViewModel& model,
                    const HealthHandlers& handlers);

} // namespace orbivane::apartments
