/// The analytics and consent services that a phone build would plug in. These send nothing.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

class OutsideServices {
public:
    enum class Consent { notDetermined, denied, authorized };

    virtual ~OutsideServices() = default;

    // Android
    virtual void startSocialNetwork([[maybe_unused]] Callback onInitialised) {}
    virtual void publishInstall() {}
    virtual void startAttribution([[maybe_unused]] std::string_view packageId,
                                  [[maybe_unused]] std::string_view developerKey) {}

    // iOS. With nobody to ask, a request counts as declined.
    virtual Consent trackingStatus() const { return _tracking; }
    virtual void requestTrackingConsent() { _tracking = Consent::denied; }

private:
    Consent _tracking = Consent::notDetermined;
};

} // namespace orbivane
