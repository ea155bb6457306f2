/// How a player reaches the developers.
#pragma once

namespace orbivane {

/// Opens a new mail to the support address or, where the system offers none, the support page.
void writeToSupport();

} // namespace orbivane
