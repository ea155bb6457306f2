/// A stand-in for the game around the objects, over a small catalogue of its own.
#pragma once

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/ObjectFactory.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Utils/Common.hpp"

#include <gmock/gmock.h>

namespace engine {
void PrintTo(const Record& record, std::ostream* out);
}

namespace orbivane {

using testing::ElementsAre;
using testing::IsEmpty;

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Resource& resource, std::ostream* out);

Record json(std::string_view text);
/// A JSON file below the root of the source tree; a null record when there is none.
Record sourceJson(const std::string& path);

/// Texts read as their keys. Whatever the objects ask of the game is noted in `log`.
class ObjectsTest : public testing::Test, public ObjectHost {
protected:
    ObjectsTest();

    template <typename T = GameObject>
    std::shared_ptr<T> build(std::string_view classKey, const ObjectData& entry) {
        return objects.build<T>(entry, classKey);
    }
    /// The object as a new start of the game would build it from its saved text.
    template <typename T>
    std::shared_ptr<T> reloaded(const std::shared_ptr<T>& object, std::string_view classKey = {}) {
        return build<T>(classKey, ObjectData::fromRecord(json(object->dataForSave().toJson())));
    }
    /// Loads a ship with the hero aboard and an empty hold.
    void board();
    /// Moves the wall clock on and ticks the game clock, once for each second.
    void passSeconds(int seconds);

    ObjectFactory& factory() override { return objects; }
    Record loadDataFile(const std::string& dataPath) override { return catalogue[dataPath]; }
    std::shared_ptr<GameUnitPerson> hero() override { return ship ? ship->hero() : nullptr; }
    std::optional<double> mainResourceAmount(ResourceType type) override;
    void changeMainResources(const Resources& amounts, bool isShop) override;
    Resources earnShownLater(const Resources& amounts) override;
    void showOnPanel(const Resources& added) override;
    void refreshMainResource(ResourceType type) override { refreshed.push_back(type); }
    void saveShip() override { ++shipSaves; }
    void addToEventTimers(Owner& owner, Callback tick) override;
    void startTrackedTimer(Owner& owner, Millis period, Callback tick) override;
    void performLater(Millis delay, Callback action) override;
    int minutesFromLastSession() override { return minutesAway; }
    std::int64_t now() override { return engine::wallClock().now(); }
    EventList events() override { return eventList; }
    void finishEvent(const std::shared_ptr<GameEvent>& event) override;
    void deleteEventAndSave(const std::shared_ptr<GameEvent>& event) override;
    void notifyButtons(const GameEvent&, const GameEvent&) override { log.emplace_back("notify"); }
    void implementFlightHunger() override { log.emplace_back("hunger"); }
    std::vector<BattleSite> getBattleEventsForPlanetSystem(const std::string&) override {
        return battleSites;
    }
    std::shared_ptr<GameSpaceBodyPlanet> loadedPlanet(const std::string& id) override {
        return findById(planets, id);
    }
    void savePlanetSystem() override { log.emplace_back("savePlanetSystem"); }
    void showBattleResult(const std::string& title) override { log.push_back(title); }
    void showResourceResult(const std::string& title, const Resources& resources) override;
    void showAchievement(const std::string& text) override { log.push_back(text); }

    engine::Runtime runtime;
    Record catalogue;
    ObjectFactory objects;
    std::shared_ptr<GameShip> ship;
    ById<GameSpaceBodyPlanet> planets;
    EventList eventList;
    std::vector<BattleSite> battleSites;
    std::map<ResourceType, double> onHand = {
        {features::energy, 0}, {features::food, 0}, {features::metals, 0}, {features::minerals, 0}};
    /// The part of `onHand` that came as shop income.
    double shopIncome = 0;
    int minutesAway = 0;
    int shipSaves = 0;
    std::vector<ResourceType> refreshed;
    std::vector<std::string> log;

private:
    Owner _game;
    std::vector<Callback> _ticks;
};

} // namespace orbivane
