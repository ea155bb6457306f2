/*
 * Sets up a battle from its event's record and answers the questions that the parts of the rules
 * share. The constructor reads the saved values, and build then fills the board and passes control
 * to turnOrder for a placed army, or to placement otherwise. From there play moves on through
 * completions, which are wrapped by once.
 */
#include "GameViews/Battle/Rules/Battle.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Army.hpp"
#include "GameViews/Battle/Rules/BattleRecord.hpp"

namespace orbivane::battle {

// params() reads gameEvent, which must stay declared ahead of map, gameType and turns, since
// members are initialised in the order of their declaration.
Battle::Battle(ViewModel& viewModel, std::shared_ptr<GameEvent> event, BattleStage& battleStage,
               BattleRules battleRules)
    : model(viewModel), stage(battleStage), rules(std::move(battleRules)),
      gameEvent(std::move(event)), map(params()["map"].toText().value_or("")),
      gameType(gameTypeNamed(params()["gameType"].textOr(""))),
      turns(params()["turns"].integerOr(0)) {
    robbery.robberContainers = params()["robberContainers"].integerOr(0);
    if (rules.isCampaign && place().hasShip && !isDuel())
        ship.join();
}

void Battle::build() {
    board.createTileMap(params()["tiles"], rules.obstaclesBreak);
    for (const TileData& tile : board.tiles())
        stage.createTileView(tile);
    createUnitTiles(*this);

    const bool isRobbery = gameType == GameType::robberMode;
    if (isRobbery)
        robbery.updateKontainerResponse();

    // A placed army goes straight into play, enemies included. An event marked as a test goes
    // through placement even if its record holds an army.
    if (hasArmy(params()) && !gameEvent->data()["isTest"].isTrue()) {
        restoreArmy(*this);
        createEnemies(*this);
        turnOrder.beginGame();
        return;
    }
    // A robber sees where the guards sleep; an army learns where the enemy stands once it is
    // placed.
    if (isRobbery)
        createEnemies(*this);
    placement.open(musterArmy(*this));
}

const Record& Battle::params() const {
    return gameEvent->params();
}

const Record& Battle::circs() const {
    return gameEvent->data()["initParams"]["circs"];
}

// An entry without a dialogId has no text to compare and does not match. The pointer leads into
// the event's own record.
const Record* Battle::conditionsNaming(std::string_view dialogId) const {
    for (const Record& conditions : circs().elements()) {
        if (conditions["dialogId"].toText() == dialogId)
            return &conditions;
    }
    return nullptr;
}

bool Battle::isSteered(const TileUnit& unit) const {
    return unit.owner == Side::me || gameType == GameType::multy;
}

bool Battle::isBusy() const {
    return (selectedUnit && selectedUnit->bIsInAction) || ship.isInAction();
}

// The completion is taken out before it is called, so a repeated call finds nothing to run, even
// one made from inside it. Copies share the same pending completion, and what it captured is
// released after the run.
Callback Battle::once(Callback completion) const {
    return model.whileAlive([pending = std::make_shared<Callback>(std::move(completion))] {
        callIfSet(std::exchange(*pending, {}));
    });
}

void Battle::count(ResourceType mission, double amount) const {
    const auto hero = GameModel::instance().hero();
    if (rules.isCampaign && hero && amount > 0)
        hero->incCurrentValueForOption(amount, mission);
}

// An id that does not parse as a number also counts as 1.
int planetSystemNumber() {
    const GalaxyObjects* galaxy = GameModel::instance().getGalaxy();
    if (!galaxy || !galaxy->planetSystem)
        return 1;
    return roundToInt(engine::parseNumber(galaxy->planetSystem->id()).value_or(1));
}

} // namespace orbivane::battle
