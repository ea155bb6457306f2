/// What flights, landings, battles and ore runs cost in hull and food.
#pragma once

#include "GameModel/Results.hpp"

namespace orbivane {

class GameModel;

/// What every landing takes off the hull, whatever the site.
inline constexpr double landingScrape = 5;

enum class DamageType {
    // These dent the hull
    galaxyFly,
    galaxyLanding,
    // These make the crew hungry
    personFly,
    personBattle,
    personRunner,
};

class ManagerDamages {
public:
    explicit ManagerDamages(GameModel& model) : _model(model) {}

    /// Nothing happens, and nothing is answered, in video mode or without a game.
    std::optional<DamageReport> implementDamage(DamageType type);

private:
    DamageReport crash();
    DamageReport scrape();
    DamageReport eat(std::string_view titleKey);

    GameModel& _model;
};

} // namespace orbivane
