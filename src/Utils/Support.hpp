/// How a player reaches the developers.
#pragma once

#include <string>

namespace orbivane {

/// Opens a new mail to the support address or, where the system offers none, the support page.
void writeToSupport(std::string body = {});

} // namespace orbivane
