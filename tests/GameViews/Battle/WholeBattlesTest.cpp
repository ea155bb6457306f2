/*
 * Plays battles from beginning to end with no fixed course, to show that they finish and that the
 * balance holds. The first test draws ships, armies, maps and obstacles from one random source and
 * counts weapons and outcomes over the whole series. The second takes the recorded battles of the
 * first system in turn with an army that carries its wounds along. Closing a battle, emptying the
 * hold and filling the stores come before each random battle, so that one does not weaken the
 * next.
 */
#include "GameViews/Battle/BattleTest.hpp"

#include <set>

namespace orbivane::battle {
namespace {

namespace lists = ResourceTypes::stock;

/// Whole battles, played by the driver's player against the enemy.
class WholeBattles : public BattleTest {
protected:
    // The ids come in numeric order, so the deck is the same before each shuffle. An unknown kind
    // throws here.
    std::vector<std::string> idsOf(const std::string& kind) {
        const std::string path = ObjectFactory::objectClassRegistry().at(kind);
        return model().objects.getJsonData(path)["objects"].keysInNumericOrder();
    }

    /// Hands out every unit of those kinds in turn.
    std::function<Piece()> dealerOf(std::initializer_list<const char*> kinds) {
        std::vector<Piece> deck;
        for (const char* kind : kinds) {
            for (const std::string& id : idsOf(kind))
                deck.push_back({kind, id, {}});
        }
        dice.shuffle(deck);
        // The function owns its deck and its counter. It deals every card once before any comes
        // again, and starts over at the end, so it needs at least one unit. It has to be passed by
        // reference, because a copy would count on its own.
        return [deck, next = std::size_t()]() mutable { return deck[next++ % deck.size()]; };
    }

    void stockUp() {
        for (const ResourceType type : mainResourceTypes)
            setAmount(type, 200);
        // Heals the hero as well, since wounds would otherwise carry over from battle to battle.
        hero().setCurrentValueForOption(hero().maxValue(features::life), features::life);
    }

    Layout randomBoard(const std::function<Piece()>& nextEnemy) {
        static const std::vector<std::string> maps{
            "1", "1", "graystock", "platform", "sea", "empty", "graypomp", "upiter", "hangar"};
        Layout layout{.map = dice.pick(maps)};
        // Enemies are drawn only from squares near (6, 3), on the far side of the board.
        auto free = positionsInRange({6, 3}, 2);
        dice.shuffle(free);
        // Removes the square it hands out, so that no two things are laid on the same one.
        const auto take = [&free] {
            const Position position = free.back();
            free.pop_back();
            return position;
        };
        for (int count = dice.between(1, 4); count > 0; --count) {
            layout.enemies.push_back(nextEnemy());
            layout.enemies.back().at = take();
        }
        if (layout.map == "graystock") {
            layout.gameType = "robberMode";
            // The container can stand at (3, 3) without a check: that square is 3 columns from (6,
            // 3) and 2 from (1, 3), outside both ranges that positions are taken from.
            layout.squares.emplace_back("stockKontainer_" + std::to_string(dice.between(1, 7)),
                                        Position{3, 3});
        }

        // Added only after the enemies have their places, so that turrets and obstacles, but no
        // enemy, may start next to the army.
        std::ranges::copy(positionsInRange({1, 3}, 1), std::back_inserter(free));
        dice.shuffle(free);
        for (int count = dice.between(0, 2); count > 0; --count)
            layout.enemies.push_back({"tiles", std::to_string(dice.between(1, 3)), take()});
        const auto types = tileTypes();
        for (int count = dice.between(0, 5); count > 0; --count) {
            const TileType& type = dice.pick(types);
            // A frozen mountain keeps a battle open until it is broken, so it is laid only where
            // the back button offers a way out. A draw that does not fit is dropped without a new
            // one.
            const bool needsWayOut = type.group == TileGroup::freezeMountain;
            if (!type.isRobbable() && (!needsWayOut || battlePlace(layout.map).hasBackButton))
                layout.squares.emplace_back(type.name, take());
        }
        return layout;
    }

    // The fixed start value repeats the same series on every run, so a battle number in a trace
    // can be found again.
    engine::Random dice{8};
};

TEST_F(WholeBattles, AcrossTheCatalogueAllEndAndNoneByTheWatchdog) {
    constexpr int battles = 150;
    const auto nextTrooper = dealerOf({"soldiers", "workers"});
    const auto nextSuit = dealerOf({"spacesuits"});
    const auto nextEnemy = dealerOf(
        {"gray", "beast", "flora", "iglun", "polzun", "hodun", "anubis", "bears", "soldiers"});
    std::set<std::string> weaponsFired;
    std::map<std::string, int> outcomes;

    for (int number = 0; number < battles; ++number) {
        SCOPED_TRACE("battle " + std::to_string(number));
        closeBattle();
        emptyHold();
        model().changeShip(std::to_string(dice.between(1, 7)));
        goTo({.planetSystemId = std::to_string(dice.between(1, 12))});
        stockUp();
        give(lists::spacesuits, {.id = nextSuit().id});
        for (int count = dice.between(0, 3); count > 0; --count) {
            const Piece trooper = nextTrooper();
            give(ResourceTypes::find("stock", trooper.kind), {.id = trooper.id});
        }

        open(randomBoard(nextEnemy));
        // Splits the battles by the remainder of their number, to vary how the stage reports that
        // something is complete: battle 3 is plain, battle 4 completes at once and battle 5
        // completes twice.
        stage->completesAtOnce = number % 3 == 1;
        stage->completesTwice = number % 3 == 2;
        ASSERT_NO_THROW(playOut());
        EXPECT_EQ(rules().ai.watchdogRescues(), 0);
        EXPECT_FALSE(model().events.activeEvent() || stage->isLocked);
        for (const auto& shot : stage->shots)
            weaponsFired.insert(shot.weaponId);
        // A battle without a result window was left by the way back, and counts neither as won nor
        // as lost.
        ++outcomes[!stage->result ? "left" : stage->result->enemyWin ? "lost" : "won"];
    }

    // Those that are never fired: effects on oneself, the teleport and the robbery tool.
    for (const std::string& id : idsOf("weapons"))
        EXPECT_EQ(weaponsFired.contains(id), id != "12" && id != "13" && id != "14") << id;
    // The divisions drop the fraction: of 150 battles at least 38 must be won and 16 lost, and at
    // most 6 may be left.
    EXPECT_GT(outcomes["won"], battles / 4);
    EXPECT_GT(outcomes["lost"], battles / 10);
    EXPECT_LT(outcomes["left"], battles / 20);
}

TEST_F(WholeBattles, ThoseOfTheFirstSystemAreWonByTheFirstArmyWithoutTheShip) {
    const Record entries =
        model().objects.getJsonData("CircsEvents")["galaxy"]["1"]["planetSystems"]["1"]["battle"];
    // With no entries the loop below would check nothing and the test would pass.
    ASSERT_FALSE(entries.empty());
    goTo({.planetSystemId = "1", .planetId = "2"});
    for (const auto& [key, entry] : entries.items()) {
        // Empty stores leave no way to pay for help from the ship.
        for (const ResourceType type : mainResourceTypes)
            setAmount(type, 0);
        // The wounds add up: a new captain has nothing to pay for repairs with.
        const Record params = entry["results"].at(0)["eventParams"];
        open(GameEvent::create(EventType::battle, Record::map({{"params", params}})));
        playOut();
        EXPECT_FALSE(stage->result.value().enemyWin) << key;
    }
}

} // namespace
} // namespace orbivane::battle
