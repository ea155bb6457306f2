/*
 * Hands the address to the system and, only when that reports failure, shows an alert with the
 * address in its message.
 */
#include "GameUi/Links.hpp"

#include "Engine/Native/Native.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::gameui {

void openLink(const std::string& address) {
    if (engine::native().openUrl(address))
        return;
    engine::native().showAlert({.title = LOC("link.unopened.title"),
                                .message = LOC("link.unopened", address),
                                .buttons = {LOC("saves.kept.ok")}});
}

} // namespace orbivane::gameui
