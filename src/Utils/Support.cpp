#include "Utils/Support.hpp"

#include "Engine/Native/Native.hpp"
#include "Utils/Constants.hpp"

namespace orbivane {

void writeToSupport() {
    if (!engine::native().composeMail({.to = addresses::supportMail(), .subject = "Orbivane"}))
        engine::native().openUrl(addresses::supportPage());
}

} // namespace orbivane
