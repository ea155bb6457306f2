/*
 * Requests the system's tracking consent on iOS, and only while the status is undetermined, so
 * later calls do nothing.
 */
#include "GameModel/ManagerAds.hpp"

#include "Utils/Constants.hpp"

namespace orbivane {

bool ManagerAds::needCheckATTStatus() const {
    return platform_iOS() && _services.trackingStatus() == OutsideServices::Consent::notDetermined;
}

void ManagerAds::checkATTStatusIfNeeded() {
    if (needCheckATTStatus())
        _services.requestTrackingConsent();
}

} // namespace orbivane
