/// The hero: he ages with the game clock, earns medals and ranks by missions, and heals on food.
#pragma once

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"

namespace engine {
class Owner;
}

namespace orbivane {

struct RankData {
    /// Of the rank's type, holding the hero's medals.
    Resource rank = {};
    /// Of the next rank's type, holding the medals that it takes; none for an admiral.
    std::optional<Resource> maxMedals = {};
};

class GameUnitPerson : public GameUnit {
public:
    GameUnitPerson(const DefinitionData& data, const engine::Record& currentParams,
                   const UnitKind& kind);
    GameUnitPerson(const GameUnitPerson&) = delete;
    GameUnitPerson& operator=(const GameUnitPerson&) = delete;
    ~GameUnitPerson() override;

    CurrentOptions characters() const { return optionsOf("characters"); }
    CurrentOptions missions() const { return optionsOf("missions"); }
    RankData rankData() const;
    /// How many medals' worth of implants his rank allows.
    int converationDataMaxMedals() const;
    /// The rank that the player last saw him in, to notice a promotion; never saved.
    ResourceType currentRank;

    /// A mission counter may reach a level and pay for it; life at 0 is treated with food.
    bool setCurrentValueForOption(Value value, ResourceType type) override;
    /// Heals one point for each unit of food, as far as needed, and answers the food left.
    double treamentByFood(double food);
    /// Keeps his medals, his insurance and his age.
    void nanoClean() override;

    /// Only the person aboard the player's ship ages: the ship starts and stops this.
    void startLifeTimer();
    void stopLifeTimer();

    std::string name() const override;
    std::string description() const override { return {}; }
    std::string avatarPath() const override;
    InfoViewParams infoViewParams() const override;
    ObjectPicture converterViewParams() const override;

private:
    CurrentOptions optionsOf(std::string_view category) const;
    void liveOneSecond();
    void setMissionCounter(double count, ResourceType mission);
    void rewardMission(ResourceType mission, const OptionLevel& firstReached, int levels);
    void treatWithFoodOnHand();

    std::unique_ptr<engine::Owner> _lifeTimer;
    bool _isBeingTreated = false;
};

} // namespace orbivane
