/// The automatic ore collection: a dialog's way to fill a container without the ore run.
#pragma once

namespace orbivane::story {

/// Fills the best worker's container from the current site, or from the asteroid, stows it and
/// saves. A site that runs dry gives an implant. Does nothing without a worker or a site.
void doAutorunner(bool isAsteroid);

} // namespace orbivane::story
