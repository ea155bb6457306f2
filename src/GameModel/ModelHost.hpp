/// The game model as live objects see it.
#pragma once

#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/upgrade.hpp"

namespace orbivane {

class GameModel;

// Holds the model by reference, so it must not outlive it. Objects see only the ObjectHost side;
// `timers` and `endGame` are for whoever holds the ModelHost itself.
class ModelHost final : public ObjectHost {
public:
    explicit ModelHost(GameModel& model) : _model(model) {}

    // Filled by `startTrackedTimer`. A timer that bypasses this list is not reached by `endGame`.
    TrackedTimers timers;
    /// Calls off everything that the objects of a wiped game still had coming.
    void endGame();

    ObjectFactory& factory() override;
    Record loadDataFile(const std::string& dataPath) override;

    std::shared_ptr<GameUnitPerson> hero() override;
    // None when the model has no resource of that type, which is not the same as an amount of 0.
    std::optional<double> mainResourceAmount(ResourceType type) override;
    void changeMainResources(const Resources& amounts, bool isShop) override;
    Resources earnShownLater(const Resources& amounts) override;
    void showOnPanel(const Resources& added) override;
    void refreshMainResource(ResourceType type) override;
    void saveShip() override;

    void addToEventTimers(Owner& owner, Callback tick) override;
    void startTrackedTimer(Owner& owner, Millis period, Callback tick) override;
    // Takes no owner, unlike the two above: the action still runs after the asking object is gone,
    // so it must not rely on that object being alive.
    void performLater(Millis delay, Callback action) override;
    int minutesFromLastSession() override;
    std::int64_t now() override;

    EventList events() override;
    void finishEvent(const std::shared_ptr<GameEvent>& event) override;
    void deleteEventAndSave(const std::shared_ptr<GameEvent>& event) override;
    void notifyButtons(const GameEvent& event, const GameEvent& subEvent) override;

    void implementFlightHunger() override;
    std::vector<BattleSite> getBattleEventsForPlanetSystem(const std::string& id) override;
    // Null when no galaxy is loaded as well as when the loaded one has no such planet.
    std::shared_ptr<GameSpaceBodyPlanet> loadedPlanet(const std::string& id) override;
    void savePlanetSystem() override;

    void showBattleResult(const std::string& title) override;
    void showResourceResult(const std::string& title, const Resources& resources) override;
    void showAchievement(const std::string& text) override;

private:
    GameModel& _model;
    Owner _delayedCalls;
};

} // namespace orbivane
