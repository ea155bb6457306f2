/// Settles every name of a plan and makes the skeleton that the game plays.
#pragma once

#include "bake/rigs/Figure.hpp"
#include "bake/rigs/Plan.hpp"

namespace bake {

/// Fills in the skeleton and the pictures of a figure whose scope is known.
/// Throws a SourceError at the line that names something that does not exist.
void assemble(const Plan& plan, Figure& figure);

} // namespace bake
