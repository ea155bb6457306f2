/// Asks for the system's tracking consent on iOS before a present is opened. It shows no advert.
#pragma once

#include "GameModel/OutsideServices.hpp"

namespace orbivane {

class ManagerAds {
public:
    explicit ManagerAds(OutsideServices& services) : _services(services) {}

    bool needCheckATTStatus() const;
    void checkATTStatusIfNeeded();

private:
    OutsideServices& _services;
};

} // namespace orbivane
