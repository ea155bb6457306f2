/// The hero's twelve traits, as six pairs of opposites.
#pragma once

#include "BusinessLayer/Resource.hpp"

namespace orbivane::apartments {

struct TraitPair {
    Resource left = {};
    Resource right = {};

    /// Per cent of a bar: above 0 towards the left trait, below 0 towards the right one.
    double leaning() const;
};

/// In the order in which they are shown; empty without a hero.
std::vector<TraitPair> characters();

} // namespace orbivane::apartments
