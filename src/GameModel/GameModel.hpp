/// The state of the game that is being played, and the managers that run it. It draws nothing.
#pragma once

#include "GameModel/ActiveView.hpp"
#include "GameModel/Globals.hpp"
#include "GameModel/MainResources.hpp"
#include "GameModel/ManagerAds.hpp"
#include "GameModel/ManagerAnalytics.hpp"
#include "GameModel/ManagerDamages.hpp"
#include "GameModel/ManagerEvents.hpp"
#include "GameModel/ManagerMails.hpp"
#include "GameModel/ManagerObjects.hpp"
#include "GameModel/ManagerServer.hpp"
#include "GameModel/ManagerTimes.hpp"
#include "GameModel/Results.hpp"
#include "Utils/FileStore.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {

class ModelHost;

class GameModel {
    // Ahead of the managers, whose objects use both until they are destroyed.
    Locales _locales;
    std::unique_ptr<ModelHost> _host;
    OutsideServices _outsideServices;

public:
    /// Becomes the instance until it is destroyed. Needs a running `engine::Runtime`.
    explicit GameModel(Globals switches = {});
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;
    ~GameModel();

    /// Throws `std::logic_error` when there is none.
    static GameModel& instance();

    // The managers stay for the life of the model; a new game empties them.
    Globals globals;
    SaveStore saves;
    ResultEvents results;
    ManagerTimes times{*this};
    ManagerObjects objects{saves};
    ManagerServer server{*this};
    ManagerEvents events{*this};
    ManagerDamages damages{*this};
    ManagerMails mails{*this};
    ManagerAnalytics analytics{_outsideServices};
    ManagerAds ads{_outsideServices};
    ActiveView currentActiveViewData;

    // The loaded game. All three are null without one, and a new ship replaces ship and hero.

    std::shared_ptr<GameShip> getShip() const { return objects.ship(); }
    std::shared_ptr<GameUnitPerson> hero() const;
    const GalaxyObjects* getGalaxy() const { return objects.galaxyObjects(); }
    /// Brings the galaxy objects in line with `events.space`, and answers that position. A planet
    /// system or planet that does not exist is dropped from it.
    SpacePosition updateGalaxy();

    // The main resources

    /// Pays (negative amounts) and earns, all or nothing; other types are skipped. Saves.
    Payment incMainResources(const Resources& resources, IncomeOptions options = {});
    /// The first type that `incMainResources` would find short, or none; it changes nothing.
    ResourceType mainResourcesShortfall(const Resources& resources) const {
        return _mainResources.shortfall(resources);
    }
    /// Null for any other type, and without a game.
    const Resource* mainResourceWithType(ResourceType type) const;
    bool isMainResourceOption(ResourceType type) const {
        return mainResourceWithType(type) != nullptr;
    }
    /// 0 for any other type, and without a game.
    double mainResourceAmount(ResourceType type) const;
    double mainResourceCap(ResourceType type) const;
    void updateGamePanelValues(bool animated,
                               std::span<const ResourceType> types = mainResourceTypes) const;
    /// Lets the panel show gains that were made with `showsLater`.
    void showOnPanel(const Resources& added);

    // Screens

    void configurePanels(const PanelRequest& request);
    /// Takes effect in every text that is looked up from now on, and is remembered.
    void changeLanguage(std::string_view language);

    // Loading, and beginning anew

    /// Whether there is no game to resume.
    bool isNewGame() const;
    /// Loads the saved game, or starts one; does nothing while one is loaded, and finishes one
    /// that is loading.
    void startGame();
    /// The same, a part at a time, for a screen that loads it behind its fade: each call of
    /// `continueStartingGame` does the next part and answers whether any is left. Meanwhile the
    /// clock stands still, and a suspend or an exit finishes the loading before it saves.
    void startGameInParts();
    bool continueStartingGame();
    /// Unloads the game and deletes its saves.
    void removeGameData();
    /// Gives each of the four basic soldiers that the hold lacks.
    void addStartingSoldiers();
    /// Puts into the hold those of the units whose identity it lacks; false when there is none.
    bool addMissingUnits(const std::vector<ObjectData>& units);
    /// A new game that keeps the ship's model and the immortal units.
    void restoreUnitsForNewgame();
    /// Moves everything aboard into a ship of another model. False, with nothing changed, for a
    /// model that does not exist.
    bool changeShip(const std::string& newShipId);

    // Saving; each does nothing while its objects are not loaded

    /// The ship with everything aboard, and the main resources.
    void saveShip();
    void saveGalaxy() { objects.saveGalaxy(); }
    void savePlanetSystem() { objects.savePlanetSystem(); }
    void saveMainResources();
    void saveAll();

    // The effects of timed jobs; one whose target is gone has none. The event manager applies the
    // first three, the converter the others when the player collects them.

    void doEndUpgradeEvent(const GameEvent& event);
    void doEndUpgradeConverterEvent(const GameEvent& event);
    void doEndContainerConverterEvent(const GameEvent& event);
    void doEndDemountConverterEvent(const GameEvent& event);
    void doEndRepairConverterEvent(const GameEvent& event);
    void doEndUnfreezeConverterEvent(const GameEvent& event);

    // The life of the application

    void applicationStart();
    void applicationDidSuspend();
    void applicationDidResume();
    void applicationWillExit();

private:
    /// Tests prepare amounts without spending or producing them.
    friend class TestGame;

    /// Does what is left of a game that loads in parts.
    void finishStartingGame();
    void endStartingGame();
    engine::PartedWork loadGame();
    /// Needs the ship, whose modules set the caps.
    void loadMainResources();

    MainResources _mainResources;
    /// Last, since what it still holds may need all of the above as it goes.
    std::optional<engine::PartedWork> _starting;
};

} // namespace orbivane
