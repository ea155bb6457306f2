/// What the game model's tests share.
#pragma once

#include "GameModel/Panels.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane {

namespace lists = ResourceTypes::stock;

// For literals in tests: text that does not parse has no value to take, so a slip in it shows up
// here.
inline Record json(std::string_view text) {
    return Record::parse(text).value();
}

/// Circumstance tables from the JSON of their planet systems.
inline TestGameOptions withCircs(std::string_view planetSystems) {
    // The data file keeps its planet systems under a galaxy id, so the tables are wrapped as
    // galaxy 1.
    Record tables;
    tables.edit("galaxy").edit("1").set("planetSystems", json(planetSystems));
    return {.dataFiles = {{"CircsEvents", tables}}};
}

// The target travels in the event's results under "space". The duration is set before the start;
// zero seconds makes a flight that is due at once.
inline std::shared_ptr<GameEvent> startFlight(const SpacePosition& target, int seconds) {
    auto flight = GameEvent::create(
        EventType::fly, Record::map({{"results", Record::map({{"space", target.toRecord()}})}}));
    flight->setDuration(seconds);
    GameModel::instance().events.addEvent(flight)->start();
    return flight;
}

/// Remembers what the game model last asked of the resource panel.
struct FakePanel final : Owner, ResourcePanelPort {
    // Takes the panel's place in GLOBALS, so it must be made once the game is up and before the
    // call under test.
    FakePanel() { GLOBALS().panel = this; }

    engine::Lifetime lifetime() const override { return Owner::lifetime(); }
    void show(OnPress handler) override { onpress = std::move(handler); }
    // An empty handler is how a test recognises a hidden panel.
    void hide() override { onpress = nullptr; }
    void showFade(bool shown) override { hasFade = shown; }
    void setResourceElement(const ResourceElement& element) override {
        counters[element.name] = element;
    }

    OnPress onpress;
    bool hasFade = false;
    std::map<std::string, ResourceElement> counters;
};

/// The same for the side menu.
struct FakeMenu final : Owner, SideMenuPort {
    FakeMenu() { GLOBALS().sidemenu = this; }

    engine::Lifetime lifetime() const override { return Owner::lifetime(); }
    void show(SideMenuColumn shown) override { column = std::move(shown); }
    void hide() override { column.reset(); }
    // A withdrawn mark stays in the map as false, and a key not reported yet also reads as false.
    void notifyButton(std::string_view key, bool marked) override {
        badges[std::string(key)] = marked;
    }
    void clearNotifications() override { badges.clear(); }

    std::optional<SideMenuColumn> column;
    std::map<std::string, bool> badges;
};

} // namespace orbivane
