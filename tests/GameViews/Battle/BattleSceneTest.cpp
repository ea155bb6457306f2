/*
 * Plays battles on the real screen, with the engine stepped in simulated time, and checks what a
 * player sees and can touch: animations, taps, coverings, badges, the ship's panel, hints and
 * placement. A test calls fightOn() with a map and a JSON position, drives it by taps on named
 * nodes or on points of the board, and then reads the nodes and the rules' model side by side.
 * Droids in a position are named by uniqId and have to be in the hold before the battle opens.
 * Waits matter: short ones catch a walk or a shot under way, long ones let fades and figures
 * settle.
 */
#include "BusinessLayer/ObjectHost.hpp"
#include "Engine/Display/Covering.hpp"
#include "GameUi/RigObject.hpp"
#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Board/Sequences.hpp"
#include "GameViews/Battle/Controls/ShipPanel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "support/game/ScreenTest.hpp"

#include <deque>
#include <fmt/format.h>

namespace orbivane::battle {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A flier, who may fight on every map, and two turrets, of which one is in its reach.
constexpr const char* standOff = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "3,3"}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "4,4"}},
                         {"id": "28", "params": {"position": "6,1"}}]},
    "tiles": [{"id": "mountain_0", "params": {"position": "2,1"}}]
})";

/// The flier on its square, a tall Grey on 4,4 and a turret.
std::string flierBesideATallGrey(std::string_view flier, std::string_view turret = "6,1") {
    // fmt reads single braces as fields, so the JSON's own are doubled. The first field takes the
    // flier's square, the second the turret's.
    return fmt::format(R"({{
        "army": {{"soldiers": [{{"id": "4", "uniqId": "900", "params": {{"position": "{}"}}}}]}},
        "enemies": {{"gray": [{{"id": "16", "params": {{"position": "4,4"}}}},
                              {{"id": "28", "params": {{"position": "{}"}}}}]}},
        "tiles": []
    }})",
                       flier, turret);
}

/// The tall Grey stands in front of the square beside the flier.
const std::string crowded = flierBesideATallGrey("3,3");
/// The flier stands right behind the tall Grey.
const std::string behindTheGrey = flierBesideATallGrey("4,3");
/// As crowded, with the turret on the square behind the tall Grey, both in the flier's reach.
const std::string tallBeforeTurret = flierBesideATallGrey("3,3", "4,3");

/// As crowded, with a second flier in the front row, who acts after the first.
constexpr const char* crowdedWithTwoFliers = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "3,3"}},
                          {"id": "4", "uniqId": "901", "params": {"position": "2,5"}}]},
    "enemies": {"gray": [{"id": "16", "params": {"position": "4,4"}},
                         {"id": "28", "params": {"position": "6,1"}}]},
    "tiles": []
})";

/// The flier waits in the hold to be placed; a rock and a turret stand on the enemy's edge.
constexpr const char* toBePlaced = R"({
    "enemies": {"gray": [{"id": "28", "params": {"position": "6,3"}}]},
    "tiles": [{"id": "mountain_1", "params": {"position": "6,5"}}]
})";

/// A short Quillhop in front of a tall Stilter, both within the flier's reach.
constexpr const char* shortBeforeTall = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "3,3"}}]},
    "enemies": {"beast": [{"id": "5", "params": {"position": "4,4"}}],
                "hodun": [{"id": "1", "params": {"position": "4,3"}}]}
})";

/// A Steeple Stilter, whose plumes rise high above its square, in the far row.
constexpr const char* tallFarRow = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "2,3"}}]},
    "enemies": {"hodun": [{"id": "2", "params": {"position": "6,1"}}]}
})";

/// A Quillhop, which keeps low, in the far row.
constexpr const char* shortFarRow = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "2,3"}}]},
    "enemies": {"beast": [{"id": "5", "params": {"position": "6,1"}}]}
})";

/// As standOff, with the flier dented.
constexpr const char* dentedStandOff = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "3,3",
                                                                    "hp": {"kHpArmor": 25}}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "4,4"}},
                         {"id": "28", "params": {"position": "6,1"}}]}
})";

/// A wounded mender beside a rifle, and a turret out of reach of both.
constexpr const char* mending = R"({
    "army": {"soldiers": [{"id": "31", "uniqId": "910", "params": {"position": "1,2",
                                                                     "hp": {"kHpArmor": 20}}},
                          {"id": "1", "uniqId": "911", "params": {"position": "2,2"}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "6,1"}}]}
})";

/// As mending, with the rifle wounded too.
constexpr const char* mendingTwo = R"({
    "army": {"soldiers": [{"id": "31", "uniqId": "910", "params": {"position": "1,2",
                                                                     "hp": {"kHpArmor": 20}}},
                          {"id": "1", "uniqId": "911", "params": {"position": "2,2",
                                                                    "hp": {"kHpArmor": 5}}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "6,1"}}]}
})";

/// A rocketeer whose beam reaches nobody, where its rocket reaches a crystal.
constexpr const char* rocketOnCrystal = R"({
    "army": {"soldiers": [{"id": "2", "uniqId": "920", "params": {"position": "1,3"}}]},
    "unittiles": {"tiles": [{"id": "1", "params": {"position": "4,3"}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "6,1"}}]}
})";

/// As rocketOnCrystal, with an enemy in the crystal's place.
constexpr const char* rocketOnEnemy = R"({
    "army": {"soldiers": [{"id": "2", "uniqId": "920", "params": {"position": "1,3"}}]},
    "enemies": {"gray": [{"id": "28", "params": {"position": "4,3"}}]}
})";

/// A turret that stands over a satellite, each with its own health, and the flier.
constexpr const char* overSatellite = R"({
    "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "3,3"}}]},
    "unittiles": {"tiles": [{"id": "1", "params": {"position": "5,1"}}]},
    "enemies": {"gray": [{"id": "29", "params": {"position": "5,1"}}]}
})";

// Opens battles from JSON and finds views, squares and units by type or by place. The lookups
// throw rather than return null, so a wrong set-up ends the test where the node or unit is first
// asked for.
class BattleSceneTest : public ScreenTest {
protected:
    // Puts into the hold the flier that the positions above name by uniqId 900. A test that fields
    // other droids gives them itself.
    explicit BattleSceneTest(TestGameOptions given = {}) : ScreenTest(std::move(given)) {
        give(ResourceTypes::stock::soldiers, {.id = "4", .uniqId = "900"});
    }

    /// Ends with the ship's panel open, on a map that has one.
    void fightOn(const std::string& map, const std::string& battle = standOff) {
        goTo({.planetSystemId = "1", .planetId = "1"});
        Record params = *Record::parse(battle);
        // The map is written into the parsed position, which lets one position be played on
        // several maps.
        params.set("map", map);
        const auto event = GameEvent::create(EventType::battle, Record::map({{"params", params}}));
        gameui::showView(views::battle, {.gameEvent = model().events.addEvent(event)});
        run(1s);
    }

    template <typename T>
    static T& inside(const Group& group) {
        // walk() goes through the whole tree, so the first match is kept and later ones are
        // ignored. That suits a node of which the group holds one, or a figure that comes before
        // any other rig in its view.
        T* found = nullptr;
        group.walk([&](Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
        return found ? *found : throw std::logic_error("there is no such node");
    }

    BoardView& board() { return inside<BoardView>(engine().root()); }

    // The four corners pass through the stage transform before the box is taken, so the result
    // stays right when the board is drawn smaller or shifted.
    Bounds onScreen(Position square) {
        return Bounds::around(board().stageTransform().apply(board().footing(square).outline()));
    }

    // Two units share a square when one stands over a satellite, and isUnitTile says which of them
    // is meant. The placement tests rely on the throw to learn that a square is empty.
    const TileUnit& unitAt(Position square, bool isUnitTile = false) {
        for (const TileUnit* unit : board().model().getUnits())
            if (unit->position == square && (unit->owner == Side::unittiles) == isUnitTile)
                return *unit;
        throw std::logic_error("nobody stands on " + square.text());
    }

    // Adds to the log at each call, so a callback that comes twice, or not at all, shows in the
    // text.
    Callback note(const std::string& word) {
        return [this, word] { log += word; };
    }

    std::string log;
};

TEST_F(BattleSceneTest, EveryWeaponReportsOneHitThenOneEndAndLeavesNothingBehind) {
    fightOn("10");
    const TileUnit& flier = unitAt({3, 3});
    const TileUnit& turret = unitAt({4, 4});
    const TileData& rock = board().model().tileAtPosition({2, 1});
    const TileShip& ship = *board().model().tileUnitShip();

    // Reads the weapons from the game's own data, so a weapon added there is covered without a
    // change here.
    const Record catalogue = ObjectHost::current().loadDataFile("Resources/Weapons_v3");
    ASSERT_FALSE(catalogue["objects"].empty());
    for (const auto& [id, entry] : catalogue["objects"].items()) {
        // Keeps the weapons alive while the shots made with them play on through the six seconds
        // below.
        std::vector<std::shared_ptr<GameWeapon>> variants;
        // A deque, because emplace_back leaves references to its elements valid. The callbacks
        // hold such references, which a growing vector would break.
        std::deque<std::pair<std::string, std::string>> reports;
        for (const auto& [typeId, type] : entry["types"].items()) {
            const GameWeapon& weapon = *variants.emplace_back(
                model().objects.build<GameWeapon>({.id = id, .typeId = typeId}, "weapons"));
            // Four kinds of shot: a unit at a unit, a unit at a rock, the ship at a unit, and a
            // blast that starts from the turret and strikes the rock.
            for (const Shot& shot :
                 {Shot{weapon, flier, flier, turret, true}, Shot{weapon, flier, flier, rock, false},
                  Shot{weapon, ship, ship, turret, true},
                  Shot{.weapon = weapon,
                  .unitAttacker = flier,
                  .from = turret,
                  .attackedObject = rock,
                  .shootOnNeighbours = true}}) {
                std::string& heard =
                    reports.emplace_back(std::string(id).append("/").append(typeId), "").second;
                playShot(
                    board(), shot, [&heard] { heard += "hit "; }, [&heard] { heard += "end"; });
            }
        }
        run(6s);
        for (const auto& [weapon, heard] : reports)
            EXPECT_EQ(heard, "hit end") << "weapon " << weapon;
        // Fatal, because a node left among the effects would still be there for the weapons that
        // follow and blame them too.
        ASSERT_EQ(board().effects().childCount(), 0u) << "weapon " << id;
    }
}

TEST_F(BattleSceneTest, AnimationsCompleteOnceWhenTheFigureGoesAndNeverAfterTheScene) {
    // Starts a walk, a teleport, a death and a shot at once on the same figure. The letters s, t
    // and k stand for the ends of the first three, h and e for the shot's hit and end.
    const auto startAll = [this] {
        const TileUnit& flier = unitAt({3, 3});
        playStep(board(), {.tileUnit = flier, .to = {2, 3}}, note("s"));
        playStep(board(), {.tileUnit = flier, .to = {1, 1}, .kind = StepKind::teleport}, note("t"));
        playHurt(board(), {.attackedObject = flier, .willKilled = true, .selfBombShoot = true},
                 note("k"));
        playShot(board(), {*flier.getCurrentWeapon(), flier, flier, flier, true}, note("h"),
                 note("e"));
    };
    fightOn("10");
    startAll();
    // Taking the figure away cuts its animations short, yet each callback still has to come, or
    // whoever waits for it would wait for ever.
    board().viewOf(unitAt({3, 3}))->remove();
    run(8s);
    // Sorted, because it matters here that each callback came once, not in which order.
    std::ranges::sort(log);
    EXPECT_EQ(log, "ehkst");

    fightOn("10");
    log.clear();
    startAll();
    // With the scene replaced while everything is still playing, the callbacks have to stay
    // silent, since what they would report to is gone.
    onBlankScene();
    run(8s);
    EXPECT_EQ(log, "");
}

TEST_F(BattleSceneTest, AFlierHoversLowEnoughToReadAsOnItsOwnSquare) {
    // Each flier of the game, and after it a walker, whose feet stay where they stand.
    for (const char* id : {"4", "29", "30", "32", "33", "1"}) {
        // A uniqId of its own for each droid, as those given in earlier passes are still in the
        // hold.
        const std::string uniqId = fmt::format("93{}", id);
        give(ResourceTypes::stock::soldiers, {.id = id, .uniqId = uniqId});
        fightOn("graypomp", fmt::format(R"({{
            "army": {{"soldiers": [{{"id": "{}", "uniqId": "{}", "params": {{"position": "2,3"}}}}]}},
            "enemies": {{"gray": [{{"id": "28", "params": {{"position": "6,1"}}}}]}}
        }})",
                                        id, uniqId));
        const TileUnit& unit = unitAt({2, 3});
        ASSERT_EQ(unit.unit->id(), id);
        const Bounds square = onScreen({2, 3});
        const auto drawn = board().unitViewOf(unit)->standing()->visibleBounds();
        ASSERT_TRUE(drawn) << id;
        // The lowest drawn point has to lie between 4 points above the square's centre and the
        // square's lower edge. Higher, the flier would seem to stand on the square behind; lower,
        // on the one in front.
        EXPECT_GT(drawn->bottom, square.center().y - 4) << id;
        EXPECT_LT(drawn->bottom, square.bottom) << id;
    }
}

TEST_F(BattleSceneTest, AFallenUnitStaysDownAndFadesWithItsBadges) {
    fightOn("10");
    const TileUnit& flier = unitAt({3, 3});
    // Remembered before the blow, as the badge is looked for by the number it shows.
    const std::string armour = std::to_string(flier.getHp().armor());
    ASSERT_TRUE(shows(armour));
    // A handle goes empty when the view is removed, so the end of the fade can be checked without
    // touching a view that is gone.
    const Handle<UnitView> view = board().unitViewOf(flier);

    playHurt(board(), {.attackedObject = flier, .willKilled = true}, note("done"));
    while (log.empty())
        engine().step();
    // An attack asked for after the fall must not raise the figure again: death has to remain the
    // animation shown.
    view->playOnce(unitAnimations::attack1);
    run(1s);
    EXPECT_EQ(inside<gameui::RigObject>(*view).animation(), unitAnimations::death);
    run(6s);
    EXPECT_FALSE(view);
    EXPECT_FALSE(shows(armour));
}

TEST_F(BattleSceneTest, ATapOnATargetsBodyAimsAtItRatherThanWalkingBehindIt) {
    fightOn("10");
    tap("wait");
    // A point inside {4, 3}, 20 below its centre, where the turret on {4, 4} rises over it. The
    // check that follows shows the square on offer for a walk, so a tap there has two possible
    // meanings.
    const Vec2 behindTurret = board().footing({4, 3}).centre + Vec2{0, 20};
    ASSERT_TRUE(board().model().tileAtPosition({4, 3}).marks.selectedForMovement);

    // The second half of a double tap must not fire.
    engine().tap(behindTurret);
    engine().tap(behindTurret);
    run(1s);
    EXPECT_TRUE(shown("preview"));
    EXPECT_TRUE(unitAt({4, 4}).preparedForAttack);

    // A second later the tap counts as one of its own and fires. While the shot runs, the preview
    // and the arrow are gone and WAIT takes no touch.
    engine().tap(behindTurret);
    run(100ms);
    EXPECT_FALSE(shown("preview"));
    EXPECT_FALSE(shown("back"));
    EXPECT_FALSE(shown("wait")->isTouchable());
}

TEST_F(BattleSceneTest, ATapAboveAShortFigureAimsAtTheOneBehindIt) {
    fightOn("10", shortBeforeTall);
    tap("wait");
    // Measured from the figure as drawn, so the tap stays just above its spines whatever size it
    // is drawn at.
    const Bounds quillhop =
        inside<gameui::RigObject>(*board().viewOf(unitAt({4, 4}))).stageBounds();
    // Inside the Stilter's square, a little above the Quillhop's spines.
    engine().tap({board().footing({4, 3}).centre.x, quillhop.top - 10});
    run(1s);
    EXPECT_TRUE(unitAt({4, 3}).preparedForAttack);
    EXPECT_FALSE(unitAt({4, 4}).preparedForAttack);
}

TEST_F(BattleSceneTest, ASquareOnOfferOrOnAWalkLiesAboveTheFigureInFront) {
    fightOn("10");
    tap("wait");
    const Node* behindTurret = shown(squareName({4, 3}));
    ASSERT_TRUE(behindTurret);
    // Gives the first node found to cover the square, or null when nothing does.
    const auto coverOf = [&](const Node* square) {
        const std::vector<engine::Covering> found =
            engine::findCoverings(engine().root(), std::vector{square});
        return found.empty() ? nullptr : found.front().cover;
    };
    EXPECT_EQ(coverOf(behindTurret), nullptr);

    // The way that the flier takes reads whole while it walks, over the turret's head.
    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    // Short enough to find the walk still under way, as the next check makes sure.
    run(100ms);
    ASSERT_TRUE(unitAt({3, 3}).bIsInAction);
    EXPECT_EQ(coverOf(behindTurret), nullptr);
}

TEST_F(BattleSceneTest, OnlyOnItsWayIsTheUnitThatActsReadAsCarriedOverTheSquaresItPasses) {
    fightOn("10");
    tap("wait");
    const Node* flier = board().viewOf(unitAt({3, 3}))->standing();
    const Node* turret = board().viewOf(unitAt({4, 4}))->standing();
    const Node* goal = shown(squareName({4, 3}));
    ASSERT_TRUE(goal);
    // Before it sets out, the flier gets no such allowance, even for the square it is about to
    // enter.
    EXPECT_FALSE(board().isOfTheActorOnItsWay(*flier, *goal));

    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    run(100ms);
    ASSERT_TRUE(unitAt({3, 3}).bIsInAction);
    EXPECT_TRUE(board().isOfTheActorOnItsWay(*flier, *goal));
    // What it passes over that is no square is still read.
    EXPECT_FALSE(board().isOfTheActorOnItsWay(*flier, *turret));
    EXPECT_FALSE(board().isOfTheActorOnItsWay(*turret, *goal));
}

TEST_F(BattleSceneTest, ATargetLiesAboveTheSquareOnOfferBehindItUntilItIsNoLongerOne) {
    fightOn("10", crowded);
    tap("wait");
    ASSERT_TRUE(board().model().tileAtPosition({4, 4}).marks.isTarget());
    ASSERT_TRUE(board().model().tileAtPosition({4, 3}).marks.selectedForMovement);
    UnitView& tall = *board().unitViewOf(unitAt({4, 4}));
    const Node* body = tall.find("target");
    ASSERT_TRUE(body);
    const auto isCovered = [&] {
        return !engine::findCoverings(engine().root(), std::vector{body}).empty();
    };
    EXPECT_FALSE(isCovered());
    // As a target the figure hangs in another group, above the offered squares. Comparing parents
    // later shows that it has gone back to its row.
    const Group* lifted = tall.parent();

    // Once the flier has walked on, the turret stands in its row again.
    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    run(100ms);
    ASSERT_FALSE(board().model().tileAtPosition({4, 4}).marks.isTarget());
    EXPECT_NE(tall.parent(), lifted);
}

TEST_F(BattleSceneTest, ATapOnATargetBehindATallTargetIsForTheOneWhoseSquareItIsIn) {
    fightOn("10", tallBeforeTurret);
    tap("wait");
    ASSERT_TRUE(board().model().tileAtPosition({4, 3}).marks.isTarget());
    ASSERT_TRUE(board().model().tileAtPosition({4, 4}).marks.isTarget());
    // Each is read, so the one in front fades for the other no more than the other for it.
    run(500ms);
    // Half a second has passed since the turn began, so a fade would show by now.
    EXPECT_EQ(board().viewOf(unitAt({4, 4}))->alpha, 1);
    const Node* tall = board().unitViewOf(unitAt({4, 4}))->find("target");
    ASSERT_TRUE(tall);
    const engine::Quad behind = board().stageTransform().apply(board().footing({4, 3}).outline());
    // Low in the square behind, where the tall Grey in front rises into it.
    const Vec2 middle = (behind[0] + behind[1] + behind[2] + behind[3]) / 4;
    // Corners 2 and 3 are the ends of the lower edge, so the point lies 60 % of the way from the
    // middle of the square to that edge.
    const Vec2 point = middle + ((behind[2] + behind[3]) / 2 - middle) * 0.6f;
    // The point has to belong both to the tall figure and to the square behind it, or the tap
    // would tell nothing about which of them wins.
    ASSERT_TRUE(tall->stageBounds().contains(point) && contains(behind, point));

    engine().tap(point);
    run(500ms);
    EXPECT_TRUE(unitAt({4, 3}).preparedForAttack);
    EXPECT_FALSE(unitAt({4, 4}).preparedForAttack);
}

TEST_F(BattleSceneTest, TheResultsBandCutsNoBadgeOfTheBoardBelow) {
    fightOn("10");
    // Counts badges that can be seen rather than badges that exist, since the nodes may stay on
    // the board as long as the result hides them.
    const auto badgesInSight = [this] {
        int count = 0;
        engine().root().walk([&count](const Node& node) {
            count += node.name == ui::badgeName && node.isInSight();
        });
        return count;
    };
    ASSERT_GT(badgesInSight(), 0);
    // The board hands out its model as const. The cast lets the test end the fight at once instead
    // of playing it to the end.
    const_cast<BattleViewModel&>(board().model()).battle().settlement.finishGame(Side::enemy);
    run(2s);
    EXPECT_TRUE(shown("result"));
    EXPECT_EQ(badgesInSight(), 0);
}

TEST_F(BattleSceneTest, AMessageStepsOffTheFigureOfAUnitThatMayBeStruck) {
    fightOn("10", crowded);
    tap("wait");
    const TileUnit& turret = unitAt({4, 4});
    ASSERT_TRUE(board().model().tileAtPosition(turret.position).marks.isTarget());
    // Measured before the message is shown, so the figure is the fixed point and it is the message
    // that has to give way.
    const Bounds figure = board().viewOf(turret)->standing()->visibleBounds().value();
    // Set down right over the turret's head, as a message of a neighbour's hit might be.
    board().showMessage(turret, {.title = "Hit!"});
    run(500ms);
    const Node* message = shown("message");
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->visibleBounds().value().overlaps(figure));
}

TEST_F(BattleSceneTest, ASquareHeldWholeHidesTheHeadInFrontThatOthersLetShowThrough) {
    fightOn("10", crowded);
    tap("wait");
    const Node* tall = board().viewOf(unitAt({4, 4}))->standing();
    const auto coverOf = [&]() -> const Node* {
        const std::vector<engine::Covering> found =
            engine::findCoverings(engine().root(), std::vector{tall});
        return found.empty() ? nullptr : found.front().cover;
    };
    // Null is a valid answer here: the test compares what covers the head before, during and after
    // the hold.
    const Node* seenThrough = coverOf();
    // Held whole, {4, 3} is drawn over the head of the Grey in front of it. Passing nullopt
    // further down releases the square again.
    board().holdSquareWhole(Position{4, 3});
    run(100ms);
    const Node* heldWhole = coverOf();
    ASSERT_NE(heldWhole, nullptr);
    EXPECT_NE(heldWhole, seenThrough);
    EXPECT_TRUE(heldWhole->isWithin(board()));
    board().holdSquareWhole(std::nullopt);
    run(100ms);
    EXPECT_EQ(coverOf(), seenThrough);
}

TEST_F(BattleSceneTest, WhatStandsInFrontOfTheUnitThatActsIsSeenThroughUntilAnotherActs) {
    fightOn("10", crowded);
    const TileUnit& flier = unitAt({3, 3});
    const TileUnit& grey = unitAt({4, 4});
    const TileUnit& turret = unitAt({6, 1});
    const auto alphaOf = [this](const TileUnit& unit) { return board().viewOf(unit)->alpha; };
    // In the ship's turn nobody acts.
    EXPECT_EQ(alphaOf(grey), 1);

    tap("wait");
    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    run(2s);
    ASSERT_EQ(flier.position, (Position{4, 3}));
    ASSERT_EQ(board().model().selectedUnit(), &flier);
    // Faded, but still to be made out: between 0.2 and 0.5. The turret, which hides nobody, and
    // the flier itself keep their full alpha.
    EXPECT_LT(alphaOf(grey), 0.5f);
    EXPECT_GT(alphaOf(grey), 0.2f);
    EXPECT_EQ(alphaOf(turret), 1);
    EXPECT_EQ(alphaOf(flier), 1);
    const Node* figure = board().actingFigure();
    ASSERT_TRUE(figure);
    // Limits the search to nodes that the board counts as hiding the one who acts, so a figure
    // that is seen through may stand in front without failing the check.
    const auto mayHide = [this](const Node& node) { return board().mayHideActor(node); };
    EXPECT_FALSE(engine::findCoveringOfFigure(engine().root(), *figure, mayHide));

    tap("wait");
    // Stepped frame by frame, because the change of turn comes at no fixed time. The 300 ms after
    // it let the Grey's alpha climb back to 1.
    while (board().model().selectedUnit() == &flier)
        engine().step();
    run(300ms);
    EXPECT_EQ(alphaOf(grey), 1);
}

TEST_F(BattleSceneTest, AFigureInFrontShrinksUntilTheHeadAndBadgeBehindItReadAndGrowsOnceAlone) {
    fightOn("10", behindTheGrey);
    const UnitView& flier = *board().unitViewOf(unitAt({4, 3}));
    const UnitView& grey = *board().unitViewOf(unitAt({4, 4}));
    run(1s);
    const auto isShrunk = [&grey] {
        // fullRestingBox() gives the size without any shrinking, and one point of slack keeps
        // rounding from counting as a shrink.
        return grey.restingBox().height() < grey.fullRestingBox().height() - 1;
    };
    EXPECT_TRUE(isShrunk());
    const auto onBoard = [this](const Node& node) { return board().standsOnBoard(node); };
    // The head box is passed as the part that has to read, so the rest of the flier's body may
    // stay behind the Grey.
    EXPECT_FALSE(
        engine::findCoveringOfFigure(engine().root(), *flier.standing(), onBoard, flier.headBox()));
    // Each badge stands beside its own head, on the side away from the enemy.
    for (const auto& [view, isOnLeft] : {std::pair{&flier, true}, {&grey, false}}) {
        // Overlapping the head in height and lying to one side of it means standing beside it. The
        // enemy's half is on the right, so the flier's badge goes to the left and the Grey's to
        // the right.
        const Bounds badge = view->hpBadge()->visibleBounds().value();
        const Bounds head = view->headBox().value();
        EXPECT_LT(badge.top, head.bottom);
        EXPECT_GT(badge.bottom, head.top);
        EXPECT_EQ(badge.center().x < head.center().x, isOnLeft);
    }

    tap("wait");
    engine().tap(board().footing({2, 3}).centre);
    run(3s);
    // Makes sure that the flier has reached {2, 3} and left the square behind the Grey, as that is
    // what lets the Grey grow again.
    ASSERT_EQ(unitAt({2, 3}).unit, flier.unit().unit);
    EXPECT_FALSE(isShrunk());
}

TEST_F(BattleSceneTest, ARockBehindAFigureKeepsItsBadgeInTheOtherCornerAndTheFigureNearItsSize) {
    // Each droid of a late army, right in front of a rock that shows its armour.
    for (const char* id : {"12", "27", "28", "29", "30", "31", "32", "33"}) {
        give(ResourceTypes::stock::soldiers, {.id = id, .uniqId = std::string("95") + id});
        // The numbered field {0} puts the same id into the droid's id and into its uniqId, which
        // carries the prefix 95 and so matches the gift above.
        fightOn("10", fmt::format(R"({{
            "army": {{"soldiers": [{{"id": "{0}", "uniqId": "95{0}",
                                    "params": {{"position": "3,4"}}}}]}},
            "enemies": {{"gray": [{{"id": "28", "params": {{"position": "6,1"}}}}]}},
            "tiles": [{{"id": "mountain_1", "params": {{"position": "3,3"}}}}]
        }})",
                                  id));
        run(1s);
        const UnitView& droid = *board().unitViewOf(unitAt({3, 4}));
        const ObjectView& rock = *board().viewOf(board().model().tileAtPosition({3, 3}));
        ASSERT_TRUE(rock.hpBadge() && droid.hpBadge()) << id;
        // The droid may give up at most 15 % of its height to make room for the rock's badge; the
        // extra point is for rounding.
        EXPECT_GE(droid.restingBox().height(), 0.85f * droid.fullRestingBox().height() - 1) << id;
        const Bounds rocks = rock.hpBadge()->visibleBounds().value();
        const Bounds own = droid.hpBadge()->visibleBounds().value();
        EXPECT_FALSE(rocks.overlaps(own)) << id << ": the two badges read as one stack";
    }
}

TEST_F(BattleSceneTest, TwoUnitsOfOneColumnShowTheirBadgesApartAndAWalkerCarriesNone) {
    // The second flier stands straight behind the first.
    give(ResourceTypes::stock::soldiers, {.id = "4", .uniqId = "901"});
    fightOn("10", R"({
        "army": {"soldiers": [{"id": "4", "uniqId": "900", "params": {"position": "2,5"}},
                              {"id": "4", "uniqId": "901", "params": {"position": "2,4"}}]},
        "enemies": {"gray": [{"id": "28", "params": {"position": "6,1"}}]},
        "tiles": []
    })");
    run(1s);
    const UnitView& front = *board().unitViewOf(unitAt({2, 5}));
    const UnitView& back = *board().unitViewOf(unitAt({2, 4}));
    const Bounds frontBadge = front.hpBadge()->visibleBounds().value();
    const Bounds backBadge = back.hpBadge()->visibleBounds().value();
    EXPECT_GT(std::abs(frontBadge.center().x - backBadge.center().x), frontBadge.width() / 2)
        << "the two badges read as one unit's";
    // The side on which the rear badge stands has to agree with isBadgeTurned(), the view's own
    // answer to whether it has changed sides.
    EXPECT_EQ(backBadge.center().x > back.headBox().value().center().x, back.isBadgeTurned());

    // The unit that acts walks a square on, without its badge, and shows it where it stops.
    tap("wait");
    // The battle decides which of the two fliers acts first, so the walker and its goal are taken
    // from the model.
    const TileUnit& walker = *board().model().selectedUnit();
    const Position goal{walker.position.x + 1, walker.position.y};
    engine().tap(board().footing(goal).centre);
    run(300ms);
    ASSERT_NE(walker.position, goal) << "it should still be on its way";
    EXPECT_FALSE(board().unitViewOf(walker)->hpBadge()->isInSight());
    run(3s);
    EXPECT_TRUE(board().unitViewOf(walker)->hpBadge()->isInSight());
}

TEST_F(BattleSceneTest, AShieldRingsItsOwnFigureAndReachesNoHigher) {
    // A flier and a tall Grey, each shielded: a ring drawn larger than the figure would lie over
    // the unit on the square behind.
    constexpr const char* shielded =
        R"("currentTilesDamageData": [{"damageData": {"option": "defense", "turns": 3}}])";
    fightOn("10", fmt::format(R"({{
        "army": {{"soldiers": [{{"id": "4", "uniqId": "900",
                                "params": {{"position": "3,3", {0}}}}}]}},
        "enemies": {{"gray": [{{"id": "16", "params": {{"position": "4,4", {0}}}}},
                              {{"id": "28", "params": {{"position": "6,1"}}}}]}},
        "tiles": []
    }})",
                              shielded));
    run(1s);
    for (const Position place : {Position{3, 3}, Position{4, 4}}) {
        const UnitView& view = *board().unitViewOf(unitAt(place));
        const Bounds figure = view.standing()->visibleBounds().value();
        std::optional<Bounds> shield;
        // The cast picks the const overload of walk(). A rig other than the figure itself is taken
        // for the shield; if there is none, the optional stays empty and the check below stops the
        // test.
        static_cast<const Group&>(view).walk([&](const Node& node) {
            if (dynamic_cast<const engine::Rig*>(&node) && &node != view.standing())
                shield = node.visibleBounds();
        });
        ASSERT_TRUE(shield) << place.x << "," << place.y;
        // Figures sway a little as they stand.
        constexpr float sway = 6;
        EXPECT_GE(shield->top, figure.top - sway) << place.x << "," << place.y;
    }
}

TEST_F(BattleSceneTest, AFigureSeenThroughFallsWhole) {
    fightOn("10", crowded);
    const TileUnit& flier = unitAt({3, 3});
    const TileUnit& grey = unitAt({4, 4});
    tap("wait");
    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    run(2s);
    ASSERT_EQ(board().model().selectedUnit(), &flier);
    const Handle<ObjectView> view = board().viewOf(grey);
    // The Grey has to be seen through at this point, or its full alpha after the blow would prove
    // nothing.
    ASSERT_LT(view->alpha, 0.5f);

    playHurt(board(), {.attackedObject = grey, .willKilled = true}, note("done"));
    // The callback ends the wait. One more second lets the alpha return, and the fallen figure is
    // still there to be looked at.
    while (log.empty())
        engine().step();
    run(1s);
    ASSERT_EQ(inside<gameui::RigObject>(*view).animation(), unitAnimations::death);
    EXPECT_EQ(view->alpha, 1) << "the player sees whom the shot felled";
}

TEST_F(BattleSceneTest, AHealthBadgeOverASatelliteStandsBesideItsHeadClearOfTheSatellitesOwn) {
    fightOn("10", overSatellite);
    const TileUnit& turret = unitAt({5, 1});
    const TileUnit& satellite = unitAt({5, 1}, true);
    // Measured anew at each call, because the question is whether the badge moves once the
    // satellite's own has gone.
    const auto turretsBadge = [&] { return board().viewOf(turret)->hpBadgeBox().value(); };
    const Bounds beside = turretsBadge();
    const Bounds head = board().unitViewOf(turret)->headBox().value();
    EXPECT_LT(beside.top, head.bottom);
    EXPECT_FALSE(beside.intersected(board().viewOf(satellite)->hpBadgeBox().value()).hasArea());

    // As the rules mark it, before its fall plays; once fallen, it takes its badge along.
    const_cast<TileUnit&>(satellite).died = true;
    playHurt(board(), {.attackedObject = satellite, .willKilled = true}, note("done"));
    while (log.empty())
        engine().step();
    run(1s);
    EXPECT_FALSE(board().viewOf(satellite)->hpBadgeBox());
    // The room that the satellite frees must not make the turret's badge jump.
    EXPECT_EQ(turretsBadge(), beside);
}

TEST_F(BattleSceneTest, TheUnitThatActsIsDrawnAboveTheSquaresOnOfferAndThenBackInItsRow) {
    give(ResourceTypes::stock::soldiers, {.id = "4", .uniqId = "901"});
    fightOn("10", crowdedWithTwoFliers);
    const TileUnit& flier = unitAt({3, 3});
    const auto mayHide = [this](const Node& node) { return board().mayHideActor(node); };
    // Looks the figure up at each call and takes the test for what may hide it as an argument.
    // Null means that the flier reads whole.
    const auto coverOfFlier = [&](const std::function<bool(const Node&)>& hides) {
        const Node* figure = board().viewOf(flier)->standing();
        const auto found = engine::findCoveringOfFigure(engine().root(), *figure, hides);
        return found ? found->cover : nullptr;
    };

    // Its head reaches into the square on offer behind it, whose veil must not tint it.
    tap("wait");
    ASSERT_EQ(board().actingFigure(), board().viewOf(flier)->standing());
    // The square behind has to be on offer, or there would be no veil that could cover the flier's
    // head.
    ASSERT_TRUE(board().model().tileAtPosition({3, 2}).marks.selectedForMovement);
    EXPECT_EQ(coverOfFlier(mayHide), nullptr);

    // It walks into the row of the Grey, who stands in front of it and is seen through.
    engine().tap(board().footing({4, 3}).centre - Vec2{60, 0});
    run(2s);
    ASSERT_EQ(flier.position, (Position{4, 3}));
    EXPECT_EQ(coverOfFlier(mayHide), nullptr);

    // Once the other flier acts, this one is back in its row, behind the Grey.
    tap("wait");
    run(1s);
    ASSERT_EQ(board().model().selectedUnit(), &unitAt({2, 5}));
    // walk() meets nodes in the order in which they are drawn, so the earlier of the two lies
    // beneath the later.
    const auto drawnBefore = [this](const Node* first, const Node* second) {
        std::vector<const Node*> order;
        engine().root().walk([&order](const Node& node) { order.push_back(&node); });
        return std::ranges::find(order, first) < std::ranges::find(order, second);
    };
    EXPECT_TRUE(
        drawnBefore(board().viewOf(flier)->standing(), board().viewOf(unitAt({4, 4}))->standing()));
}

TEST_F(BattleSceneTest, TheLineAtTheTopSaysWhatTheUnitThatActsMayDo) {
    give(ResourceTypes::stock::soldiers, {.id = "31", .uniqId = "910"});
    give(ResourceTypes::stock::soldiers, {.id = "1", .uniqId = "911"});
    const auto says = [this](std::string_view part) {
        return std::ranges::any_of(texts(), [part](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    };
    // Others may act before the mender, so WAIT is pressed until its turn comes. The bound of
    // three keeps a turn that never comes from looping for ever, and the result tells whether it
    // came.
    const auto menderActs = [this] {
        const TileUnit& mender = unitAt({1, 2});
        for (int turn = 0; turn < 3 && board().model().selectedUnit() != &mender; ++turn)
            tap("wait");
        return board().model().selectedUnit() == &mender;
    };
    fightOn("graypomp", mending);
    ASSERT_TRUE(menderActs());
    // Its first weapon heals life, which droids lack, so it opens with the one that mends its
    // own armour; each mode's button says its name.
    EXPECT_TRUE(says("it can mend itself"));
    EXPECT_TRUE(says("it may act later in this round"));
    EXPECT_TRUE(shown("weaponWord1") && shown("weaponWord2"));

    // The line sends the player to another weapon only when it reaches an enemy.
    give(ResourceTypes::stock::soldiers, {.id = "2", .uniqId = "920"});
    fightOn("graypomp", rocketOnEnemy);
    // The beam finds nobody from {1, 3}, while the rocket reaches {4, 3}. With an enemy there the
    // line names the rocket; with a crystal there it keeps to the first half and advises nothing.
    EXPECT_TRUE(says("nothing is in its reach from here"));
    EXPECT_TRUE(says("Choose Rocket below"));
    fightOn("graypomp", rocketOnCrystal);
    EXPECT_TRUE(says("nothing is in its reach from here"));
    EXPECT_FALSE(says("Choose"));

    // Mended, the rifle keeps facing the enemy rather than its mender.
    fightOn("graypomp", mendingTwo);
    ASSERT_TRUE(menderActs());
    const Node& rifle = inside<gameui::RigObject>(*board().unitViewOf(unitAt({2, 2})));
    // A positive xScale faces right, towards the enemy. The mender stands to the left on {1, 2},
    // so turning to it would make the scale negative.
    ASSERT_GT(rifle.xScale, 0);
    EXPECT_TRUE(says("blue squares hold allies"));
    // The first tap previews the repair and the second carries it out.
    for (int again = 0; again < 2; ++again) {
        engine().tap(onScreen({2, 2}).center());
        run(500ms);
    }
    run(3s);
    EXPECT_GT(unitAt({2, 2}).getHp().armor(), 5);
    EXPECT_GT(rifle.xScale, 0);
}

TEST_F(BattleSceneTest, TheMapDecidesOnTheShipsPanelAndTheBackButton) {
    // Panel and arrow do not depend on each other: the table has maps with both, with either one,
    // and the hangar with neither.
    const struct {
        const char* map;
        bool hasShip, hasBack;
    } places[] = {{"platform", true, true}, {"graystock", true, true}, {"empty", true, false},
                  {"sea", false, true},     {"upiter", false, true},   {"hangar", false, false}};
    for (const auto& [map, hasShip, hasBack] : places) {
        fightOn(map);
        EXPECT_EQ(shown("gun") != nullptr, hasShip) << map;
        std::vector<Bounds> helps;
        if (hasShip) {
            EXPECT_FALSE(shown("back")) << map;
            // The places are taken while the panel shows, because WAIT ends the ship's turn and
            // takes the panel away.
            for (const char* help : {"gun", "repair", "aiming", "control"})
                helps.push_back(*shown(help)->visibleBounds());
            tap("wait");
        }
        EXPECT_FALSE(shown("gun")) << map;
        EXPECT_EQ(shown("back") != nullptr, hasBack) << map;
        // A tap where the arrow stands on the droids' turns finds no help of the ship instead.
        for (const Bounds& help : hasBack ? helps : std::vector<Bounds>{})
            EXPECT_FALSE(help.overlaps(*shown("back")->visibleBounds())) << map;
    }
}

TEST_F(BattleSceneTest, TheArmedGunIsRingedAndAHelpWithNothingToDoShowsNoFigures) {
    fightOn("platform");
    const auto ringed = [this](const std::string& button) {
        const Node* ring = nullptr;
        // The button has to be a group, or the cast throws. A ring that is there but out of sight
        // counts as no ring.
        dynamic_cast<const Group&>(*shown(button)).walk([&](Node& node) {
            ring = node.name == "chosen" ? &node : ring;
        });
        return ring && ring->isInSight();
    };
    EXPECT_FALSE(ringed("gun"));
    tap("gun");
    EXPECT_TRUE(ringed("gun"));
    tap("gun");
    EXPECT_FALSE(ringed("gun")) << "put away again";

    // The only droid is unhurt, so there is nothing to repair, and the grey button says so.
    EXPECT_FALSE(shown("repair")->isTouchable());
    // The reason has to stand on the button it explains, so the centre of its text is looked for
    // inside the button's box.
    EXPECT_TRUE(
        shown("repair")->visibleBounds()->contains(shown("why")->visibleBounds()->center()));
    EXPECT_THAT(texts(), Contains("Nothing to repair"));
    // A help with nobody to help must not show a count that starts at zero in place of its reason.
    for (const std::string& text : texts())
        EXPECT_FALSE(text.starts_with("0/")) << text;
}

TEST_F(BattleSceneTest, TheShipsLineSaysWhatEndsItsTurnAndWhatTheChargeAndTheRepairMean) {
    const auto says = [this](std::string_view part) {
        return std::ranges::any_of(texts(), [part](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    };
    // The dented flier gives the repair something to do, which is what brings its sentence into
    // the line.
    fightOn("platform", dentedStandOff);
    EXPECT_TRUE(says("your droids wait until you send it, or press WAIT"));
    EXPECT_TRUE(says("Repair mends every damaged droid at once"));
    EXPECT_FALSE(says("recharges"));

    // Fired, the gun waits for four attacks; a round of waiting brings it no nearer.
    tap("gun");
    for (int again = 0; again < 2; ++again) {
        engine().tap(onScreen({4, 4}).center());
        run(500ms);
    }
    // The shot and the turns after it take no fixed time, so the loop looks once a second, for up
    // to 30 seconds, and presses WAIT where it is shown to move the battle on to the ship's next
    // turn.
    for (int second = 0; second < 30 && !shown("charge"); ++second) {
        if (shown("wait"))
            tap("wait");
        run(1s);
    }
    ASSERT_TRUE(shown("charge"));
    EXPECT_TRUE(says("The gun recharges with your droids' attacks: 4 more"));
}

TEST_F(BattleSceneTest, TheBoardStandsBesideThePlacementWindowAndBackInItsPlaceOnceItCloses) {
    fightOn("platform", toBePlaced);
    // The window stands on the right, so each square has to end to the left of it without being
    // pushed off the left edge of the screen.
    const Bounds window = placeOf("placement");
    for (int x = 1; x <= boardWidth; ++x)
        for (int y = 1; y <= boardHeight; ++y) {
            const Bounds box = onScreen({x, y});
            EXPECT_LT(box.right, window.left) << x << "," << y;
            EXPECT_GE(box.left, engine().screen().left) << x << "," << y;
        }

    // A drop lands on the square under the finger, though the board is drawn smaller.
    const Vec2 goal = onScreen({2, 3}).center();
    // A drag takes all three phases: it begins on the recruit's card, moves to the square and is
    // dropped there when the touch ends.
    engine().touch(Touch::Phase::began, shown("recruit-900")->visibleBounds()->center());
    engine().touch(Touch::Phase::moved, goal);
    engine().touch(Touch::Phase::ended, goal);
    // unitAt() throws for an empty square, so no throw means that the flier stands there.
    EXPECT_NO_THROW(unitAt({2, 3}));
    tap("startBattle");
    run(1s);
    EXPECT_FALSE(shown("placement"));
    // Two opposite corners back on their plain footing show that neither a scale nor a shift is
    // left on the board.
    for (const Position square : {Position{1, 1}, Position{6, 5}})
        EXPECT_EQ(onScreen(square), Bounds::around(board().footing(square).outline()));
}

TEST_F(BattleSceneTest, WhileTheShipsPanelShowsTheFarFiguresStandClearOfItAndTakeTheirTaps) {
    fightOn("10", tallFarRow);
    const float panelBottom = inside<ShipPanel>(engine().root()).bottom();
    const Bounds drawn =
        inside<gameui::RigObject>(*board().unitViewOf(unitAt({6, 1}))).stageBounds();
    EXPECT_GE(drawn.top, panelBottom);
    // Together with the check before it, this holds the figure's top to a strip of 12 points below
    // the panel.
    EXPECT_LT(drawn.top, panelBottom + 12) << "no further than it needs";
    // The board stands back from the panel, not down towards the controls below it.
    EXPECT_FLOAT_EQ(onScreen({1, 5}).bottom, board().footing({1, 5}).outline()[3].y);

    tap("gun");
    const Group& stilter = *board().unitViewOf(unitAt({6, 1}));
    // Taps the middle of the part named target where it is drawn, which shows that touch follows
    // the smaller board.
    stilter.walk([this](const Node& part) {
        if (part.name == "target")
            engine().tap(part.visibleBounds()->center());
    });
    run(500ms);
    EXPECT_TRUE(shown("preview")) << "the tap lands on the figure where it is drawn";

    // The board keeps that size into the units' turn: it does not jump as the panel goes.
    const Bounds far = onScreen({6, 1});
    tap("wait");
    run(1s);
    EXPECT_FALSE(shown("gun"));
    EXPECT_EQ(onScreen({6, 1}), far);
}

TEST_F(BattleSceneTest, ABoardWhoseFarFiguresClearTheShipsPanelStaysInItsPlace) {
    fightOn("10", shortFarRow);
    ASSERT_TRUE(shown("gun"));
    // The box that went through the stage transform equals the plain footing, so the board keeps
    // its full size although the panel is showing.
    EXPECT_EQ(onScreen({6, 1}), Bounds::around(board().footing({6, 1}).outline()));
}

TEST_F(BattleSceneTest, ADropCountsOnlyNearTheMiddleOfASquare) {
    fightOn("platform", toBePlaced);
    // Takes a point in the board's own coordinates and converts it for the touch, because the
    // board is drawn smaller beside the placement window.
    const auto drop = [this](Vec2 onBoard) {
        const Vec2 goal = board().stageTransform().apply(onBoard);
        engine().touch(Touch::Phase::began, shown("recruit-900")->visibleBounds()->center());
        engine().touch(Touch::Phase::moved, goal);
        engine().touch(Touch::Phase::ended, goal);
    };
    const Vec2 middle = board().footing({2, 3}).centre;
    // Inside the cell, but nearer its edge than a quarter of the square.
    drop(middle + Vec2{squareSize.width * 0.3f, 0});
    EXPECT_THROW(unitAt({2, 3}), std::exception) << "a drop near the edge places nobody";
    // 0.2 of the square lies within the quarter allowed on both axes. The 0.3 tried before is
    // beyond it, yet still inside the cell, whose edge is at 0.5.
    drop(middle + Vec2{squareSize.width * 0.2f, squareSize.height * 0.2f});
    EXPECT_NO_THROW(unitAt({2, 3}));
}

TEST_F(BattleSceneTest, ADropOnASquareThatTakesNoDroidSaysWhy) {
    fightOn("platform", toBePlaced);
    const auto dropOn = [this](Position square) {
        const Vec2 goal = onScreen(square).center();
        engine().touch(Touch::Phase::began, shown("recruit-900")->visibleBounds()->center());
        engine().touch(Touch::Phase::moved, goal);
        engine().touch(Touch::Phase::ended, goal);
        run(100ms);
    };
    // {4, 3} is free, but it lies in the fourth column, the first one past the player's own three.
    dropOn({4, 3});
    EXPECT_THAT(texts(), Contains(HasSubstr("only in your three columns")));
    EXPECT_TRUE(shown("recruit-900")->isTouchable()) << "the droid is still to be placed";
}

class BattleOnAPhoneTest : public BattleSceneTest {
protected:
    // The platform is an option of the test game, so it has to be handed up through the
    // constructors before the game is built.
    BattleOnAPhoneTest() : BattleSceneTest({.platform = "android"}) {}
};

TEST_F(BattleOnAPhoneTest, TheBackKeyAsksAboutLeavingOnlyWhileTheButtonIsShown) {
    fightOn("10");
    ScreenHooks& scene = *gameui::topScreen();
    // Map 10 opens in the ship's turn, when no arrow is shown, and the hook answers false. Once
    // WAIT has passed the turn to the flier, the back key brings up the dialog.
    EXPECT_FALSE(scene.sceneManualOnPressClose());
    tap("wait");
    engine().pressKey("back");
    run(1s);
    EXPECT_EQ(gameui::topScreen()->viewName(), views::dialog);
}

} // namespace
} // namespace orbivane::battle
