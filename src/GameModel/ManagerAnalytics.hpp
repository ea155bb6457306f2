/// Starts the outside services on Android. Events are named but never sent or stored.
#pragma once

#include "GameModel/OutsideServices.hpp"

namespace orbivane {

/// The ids of the events that the game logs.
namespace eventTypes {
inline constexpr std::string_view space = "Space_v_3";
inline constexpr std::string_view shopUnits = "ShopUnits_v_3";
inline constexpr std::string_view shopResources = "ShopResources_v_3";
inline constexpr std::string_view runnerStart = "v_2.0_13_Runner";
inline constexpr std::string_view runnerEnd = "v_2.0_13_Runner";
inline constexpr std::string_view mollybattle = "MollyBattle_v_3";
inline constexpr std::string_view completeGame = "v_2.0_8_Complete game";
inline constexpr std::string_view spendResources = "v_2.0_17_SpendResources";
} // namespace eventTypes

class ManagerAnalytics {
public:
    explicit ManagerAnalytics(OutsideServices& services);

    void logParams([[maybe_unused]] std::string_view t,
                   [[maybe_unused]] const Record& data = {}) const {}
};

} // namespace orbivane
