/*
 * Tries to compose a mail through the platform, and opens the support page when that call answers
 * false.
 */
#include "Utils/Support.hpp"

#include "Engine/Native/Native.hpp"
#include "Utils/Constants.hpp"

namespace orbivane {

void writeToSupport(std::string body) {
    if (!engine::native().composeMail(
            {.to = addresses::supportMail(), .subject = "Orbivane", .body = std::move(body)}))
        engine::native().openUrl(addresses::supportPage());
}

} // namespace orbivane
