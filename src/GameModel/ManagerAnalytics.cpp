/*
 * On construction under Android, starts the social network service, whose callback publishes the
 * install, and then attribution; elsewhere it starts nothing.
 */
#include "GameModel/ManagerAnalytics.hpp"

#include "BuildSettings.hpp"
#include "Utils/Constants.hpp"

namespace orbivane {

ManagerAnalytics::ManagerAnalytics(OutsideServices& services) {
    if (!platform_android())
        return;
    services.startSocialNetwork([&services] { services.publishInstall(); });
    services.startAttribution(settings::packageId, settings::attributionKey);
}

} // namespace orbivane
