/// A whole game without a display, on the baked resources, with saves in a temporary directory
/// and a clock that moves only when the test says so.
#pragma once

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
class Engine;
}

namespace orbivane {

class Application;

struct TestGameOptions {
    std::string platform = "linux";
    std::string language = "en";
    std::uint64_t seed = 1;
    bool debugMode = false;
    bool videoMode = false;

    /// Builds the panels and pop-ups, so that the test can open screens.
    bool hasInterface = false;
    /// Starts with the opening comic, as the real game does.
    bool opensFirstScreen = false;
    /// Loads the saved game, or begins one with its four soldiers, at every launch.
    bool startsGame = true;
    /// The player left a moment ago, so the first launch pays no idle income.
    bool wasJustHere = true;
    /// Where the saves go; a temporary directory when empty.
    std::string documents = {};

    /// Data files that stand in for the baked ones, by their path: {{"CircsEvents", tables}}.
    std::map<std::string, Record> dataFiles = {};
};

/// Everything that the rules have announced since the last launch.
struct Announcements {
    std::vector<ResultInfo> battleResults;
    std::vector<ResultInfo> battleViewResults;
    std::vector<ResultInfo> resourceResults;
    std::vector<Achievement> achievements;
};

/// Fails the test when it ends with a missing asset or text, or an error that a timer swallowed.
class TestGame {
public:
    explicit TestGame(TestGameOptions chosen = {});
    ~TestGame();

    GameModel& model() { return GameModel::instance(); }
    /// These need "Application.hpp" and "Engine/Engine.hpp".
    Application& application() { return *_application; }
    engine::Engine& engine();

    // The loaded game

    GameShip& ship() { return *model().getShip(); }
    GameModuleStock& stock() { return ship().stock(); }
    GameUnitPerson& hero() { return *model().hero(); }
    double amount(ResourceType type) { return model().mainResourceAmount(type); }
    /// Whatever the cap, and without counting for any mission.
    void setAmount(ResourceType type, double value);
    /// Builds an object and puts it into a list of the hold, whose name is its class by default.
    std::shared_ptr<GameObject> give(ResourceType list, const ObjectData& entry);
    /// Puts the ship there, without a flight or a visit.
    void goTo(const SpacePosition& position);
    Announcements announced;

    // Time

    /// Plays on, step by step.
    void run(Millis span);
    /// Moves the wall clock alone, forwards or back.
    void skip(Millis span) { _clock->advance(span); }
    void suspend();
    void resume();

    // Launches. Drop every pointer into the game before it ends.

    /// Closes the window: the game saves and ends.
    void quit();
    /// Pulls the plug: nothing more is saved.
    void kill();
    void launch();
    bool isRunning() const { return _application != nullptr; }
    /// Quits, and launches after a time away.
    void restart(Millis away = {});
    /// Read by the next launch.
    TestGameOptions options;

    // The documents directory, also between launches

    const engine::Files& files() const { return _files; }
    /// A null record when the file is missing or undecodable.
    Record readSave(std::string_view name) const;
    void writeSave(std::string_view name, const Record& content) const;

    /// The faults so far, which then no longer fail the test.
    std::vector<engine::Problem> takeProblems();

private:
    void listenToResults();

    engine::TemporaryDirectory _root;
    std::string _resources;
    std::string _documents;
    engine::Files _files;
    std::shared_ptr<engine::VirtualClock> _clock = std::make_shared<engine::VirtualClock>();
    Owner _listener;
    std::unique_ptr<Application> _application;
};

/// A fixture that is a new game. Pass options from the constructor of your own fixture.
class GameTest : public ::testing::Test, public TestGame {
protected:
    using TestGame::TestGame;
};

/// Whether content/missing.txt lists what the problem is about.
bool isKnownGap(const engine::Problem& problem);

// For readable failures
void PrintTo(const Resource& resource, std::ostream* out);
void PrintTo(const SpacePosition& position, std::ostream* out);

} // namespace orbivane
