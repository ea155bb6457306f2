/*
 * Carries out the end of a battle, whichever of victory, defeat or retreat it is. Each ending
 * passes through begin(), which lets only the first one in, then updates units, hold and map, and
 * calls close() to finish the story event and save. Results and dialogs are shown after that, so
 * the outcome is already stored while the player reads them. Leaving the battle is left to exits,
 * mostly from the callback of the results window.
 */
#include "GameViews/Battle/Rules/Settlement.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/ClosingComic.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Impact.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

namespace stock = ResourceTypes::stock;

/// Long enough to read why nobody lands.
constexpr Millis withdrawalDelay = 1500ms;

// The mark is compared with the dialogId of a battle condition; the other two name the
// conversation to open.
struct VictoryDialog {
    std::string_view mark;
    std::string_view dialogId;
    std::string_view conversationId;
};

// The mark and the dialog are usually the same, but "37" opens dialog "38", so neither column can
// be derived from the other.
constexpr VictoryDialog victoryDialogs[] = {
    {"1", "1", "10"},  {"2", "2", "7"},    {"32", "32", "6"}, {"33", "33", "4"},
    {"37", "38", "1"}, {"45", "45", "32"}, {"46", "46", "6"},
};

/// Where the Curator hears an appeal after a lost duel: on arriving at Earth, and on going down.
const EntryKeys curatorsAppeals[] = {
    {.t = "endFlyToPlanet", .planetSystemKey = "12", .id = "4"},
    {.t = "flyToHoles", .planetSystemKey = "12", .id = "1"},
};

const GalaxyObjects& galaxy() {
    return *GameModel::instance().getGalaxy();
}

/// A duel is fought once: the site where it was fought closes. False when there is none.
bool closeTheSite() {
    if (!galaxy().hole)
        return false;
    galaxy().hole->incCurrentValueForOption(1, features::researched);
    return true;
}

/// Once the copy is beaten the Curator has signed: her desk closes at once, so that a game that
/// dies during the launch does not wake at a desk where landing leads nowhere, and there is nothing
/// left to appeal.
void closeTheObjection() {
    GameModel& game = GameModel::instance();
    if (closeTheSite())
        game.savePlanetSystem();
    for (const EntryKeys& appeal : curatorsAppeals)
        game.events.updateUserCircsEventsWithParams(appeal, Record::map({{"count", 0}}));
}

/// A mirror's life is the hero's own, and stays.
void wreck(GameUnit& unit) {
    const auto hero = GameModel::instance().hero();
    const bool isSuit = unit.unitType() == stock::spacesuits;
    // Other units lose both values. A spacesuit loses only those the hero does not have himself,
    // so a hero is needed whenever a suit is wrecked.
    for (const ResourceType type : {features::armor, features::life}) {
        if (!isSuit || !hero->hasCurrentOption(type))
            unit.setCurrentValueForOption(0, type);
    }
}

} // namespace

// The endings

bool Settlement::begin() {
    // The flag is set by the same call that tests it, so an ending triggered while another is
    // under way gets false and does nothing.
    if (std::exchange(_isSettled, true))
        return false;
    _battle.gameFinished = true;
    _battle.turnOrder.closeActivation();
    // Done before any ending goes through the units, as collectTrophies() picks them by side.
    for (TileUnit* unit : _battle.board.getUnits())
        releaseTakeover(_battle, *unit);
    return true;
}

void Settlement::finishGame(Side winner) {
    if (!begin())
        return;
    // A hook replaces win() and lose() entirely: nothing is collected, closed or saved here in
    // that case.
    if (_battle.hooks.finish)
        _battle.hooks.finish(winner);
    else if (winner == Side::me)
        win();
    else
        lose();
}

void Settlement::retreat() {
    // The finished flag is tested first, so a retreat refused for that reason does not use up the
    // one settlement.
    if (_battle.gameFinished || !begin())
        return;
    settleRetreat();
    exits.afterRetreat();
}

void Settlement::withdrawUnmanned() {
    if (!begin())
        return;
    // Settled and saved before the message, so the delay only postpones leaving.
    settleRetreat();
    GameModel::instance().results.showBattleViewResult.emit({.title = LOC("battle.nobodyToField")});
    _battle.model.after(withdrawalDelay, [this] { exits.afterRetreat(); });
}

void Settlement::settleRetreat() {
    saveUnitsHpBeforeEnd();
    // The entry is not used up, so the battle's place in the story is not counted as done.
    close(false);
}

void Settlement::win() {
    GameModel& game = GameModel::instance();
    ObjectList spoils = collectCapsules();
    // Must come before collectTrophies(): it writes the health of both sides, and would put back
    // values that wreck() has set to 0.
    saveUnitsHpBeforeEnd();
    _battle.count(missions::winBattles);

    const bool isDuel = _battle.isDuel();
    // A duel brings neither trophies nor the hunger that follows other victories.
    if (!isDuel) {
        std::ranges::copy(collectTrophies(), std::back_inserter(spoils));
        if (const auto hunger = game.damages.implementDamage(DamageType::personBattle))
            game.results.showBattleResult.emit(hunger->toast());
    }
    noteVictoryOnMap();
    // Owed before the battle leaves the list, so that no restart finds the duel unwon; the
    // debt's save keeps the closed appeals too.
    if (_battle.isMarked(storyMark::finalBattle)) {
        closeTheObjection();
        closingComic::owe();
    }
    close(true);
    // A duel has no results window; the story takes over directly.
    if (isDuel)
        return showStory();

    const bool isSuitDown = std::ranges::any_of(_battle.board.getUnits(), [](const TileUnit* unit) {
        return unit->died && unit->isSpacesuit();
    });
    _battle.stage.battleDidFinishGameWithParams(
        {.title = LOC("battle.win"),
         .resultItems = std::move(spoils),
         .onComplete = _battle.once([this, isSuitDown] { exits.afterVictory(isSuitDown); })});
    // A fallen spacesuit has its own dialog, which takes the place of the story. The callback
    // above passes the same fact to the exit.
    if (isSuitDown)
        _battle.model.showDialog(questEvent("0", "14"));
    else
        showStory();
}

// Health is not written back here, so after a defeat the units keep the values they had before the
// battle.
void Settlement::lose() {
    GameModel& game = GameModel::instance();
    // There is no second try at a duel.
    const bool isSpent = _battle.isDuel();
    // Has to precede the reset of the space below, which drops the hole that closeTheSite() looks
    // for.
    if (isSpent)
        closeTheSite();
    if (_battle.isMarked(storyMark::blockade)) {
        game.events.updateUserCircsEventsWithParams(
            {.t = "endFlyToPlanet", .planetSystemKey = "12", .id = "3"},
            Record::map({{"count", 1}}));
    }
    game.savePlanetSystem();
    // Only the planet system is kept; the planet and the hole the player was at are forgotten, and
    // the galaxy is then updated to match.
    game.events.space = {.planetSystemId = game.events.space.planetSystemId};
    game.updateGalaxy();
    close(isSpent);

    _battle.stage.battleDidFinishGameWithParams(
        {.title = LOC("battle.losses"), .enemyWin = true, .onComplete = _battle.once([this] {
             exits.afterDefeat();
         })});
    _battle.model.showDialog(questEvent("0", "16"));
}

void Settlement::close(bool isSpent) {
    if (_battle.place().isPompMap) {
        for (const auto& [id, pomp] : galaxy().pomps) {
            // When spent, each counter goes up by one, say from 0 to 1; otherwise it returns to 0,
            // whatever it was.
            const double researched = isSpent ? pomp->currentValue(features::researched) + 1 : 0;
            pomp->setCurrentValueForOption(researched, features::researched);
        }
    }
    // Added ahead of the saves below. As it sits in close(), the corpse is gained on a defeat or a
    // retreat as well.
    addAnubiscorpse();

    GameModel& game = GameModel::instance();
    // The event must carry this before finish() is called. It is true for a retreat and for a
    // defeat outside a duel.
    _battle.gameEvent->data().set("finishedNotSuccess", !isSpent);
    _battle.gameEvent->finish();
    game.saveShip();
    game.savePlanetSystem();
    game.events.saveEvents();
}

// What they consist of

/// A unit that fell keeps what it had before the battle.
void Settlement::saveUnitsHpBeforeEnd() const {
    for (const TileUnit* unit : _battle.board.getUnits()) {
        const Hp hp = unit->getHp();
        // The two values are judged apart. A survivor going from armor 20 and life 30 to 0 and 12
        // is stored with 20 and 12, since an armor of 0 is not written.
        if (hp.armor() > 0)
            unit->unit->setCurrentValueForOption(hp.armor(), features::armor);
        if (hp.life() > 0)
            unit->unit->setCurrentValueForOption(hp.life(), features::life);
    }
}

ObjectList Settlement::collectCapsules() const {
    ObjectList capsules;
    for (TileData& tile : _battle.board.tiles()) {
        if (tile.tileType->group != TileGroup::freezeKontainer)
            continue;
        if (auto capsule = GameModel::instance().objects.gameUnit(
                {.id = "1", .typeId = tile.tileType->name}, stock::freezed.name())) {
            // The capsule goes into the hold before the list takes it over, because the move
            // leaves the local pointer empty.
            hold().addObjectForOption(capsule, stock::freezed);
            capsules.push_back(std::move(capsule));
        }
        // The square is emptied and counted even if no capsule could be built from it.
        emptySquare(_battle, tile);
        _battle.stage.updateTileTypeInfo(tile, false);
        _battle.count(missions::collectContainers);
    }
    return capsules;
}

ObjectList Settlement::collectTrophies() const {
    ObjectList trophies;
    for (const TileUnit* enemy : _battle.board.getUnits(Side::enemy)) {
        wreck(*enemy->unit);
        // Every enemy is wrecked, but one killed by a rocket leaves no trophy, and one that the
        // hold does not accept is not listed among the spoils.
        if (!enemy->diedByRocket && hold().addObjectForOption(enemy->unit, stock::trophies))
            trophies.push_back(enemy->unit);
    }
    return trophies;
}

void Settlement::noteVictoryOnMap() const {
    GameModel& game = GameModel::instance();
    if (_battle.map == "platform") {
        // The visit is counted before the planet is left. Maps other than these two only have the
        // galaxy updated.
        if (galaxy().planet)
            galaxy().planet->incCurrentValueForOption(1, features::visits);
        game.events.space.planetId.reset();
    } else if (_battle.map == "sea") {
        game.events.space.holeId.reset();
    }
    game.updateGalaxy();
}

void Settlement::addAnubiscorpse() const {
    if (!_battle.isMarked(storyMark::anubisCorpse))
        return;
    const ObjectData entry{.id = std::string(ResourceTypes::elements::anubiscorpse.name()),
                           .typeId = "1"};
    if (const auto corpse = GameModel::instance().objects.gameUnit(entry, stock::elements.name())) {
        corpse->setCurrentValueForOption(1, features::capacity);
        hold().addObjectForOption(corpse, stock::elements);
    }
}

/// The first condition that names a story decides which one follows.
void Settlement::showStory() const {
    // A condition that matches nothing is passed over and the next one tried; if none matches,
    // nothing is shown.
    for (const Record& conditions : _battle.circs().elements()) {
        const auto mark = conditions["dialogId"].toText();
        if (mark == storyMark::finalBattle)
            return exits.toEnding();
        for (const VictoryDialog& dialog : victoryDialogs) {
            if (mark == dialog.mark)
                return _battle.model.showDialog(questEvent(dialog.dialogId, dialog.conversationId));
        }
    }
}

} // namespace orbivane::battle
