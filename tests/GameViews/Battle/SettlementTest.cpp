/*
 * Checks what a finished battle leaves behind: the position in space, the wounds and trophies in
 * stock, the dialogs that open, and whether the event is used up. Most tests stage a battle with
 * fight(), which forces one of four endings, and then either follow the scene change with leave()
 * or restart the game with kill() and launch() to see what reached the save. The model lives on
 * from one battle to the next within a test, so the position and the state of a site have to be
 * set again wherever an earlier ending has changed them.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameViews/Battle/BattleTest.hpp"

namespace orbivane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace lists = ResourceTypes::stock;

// The fields run from system to planet, to whether one is on the surface, to the site. Whatever is
// left out keeps its default, so inOrbit names the planet without being on its surface.
const SpacePosition onSite{"1", "2", true, "1"};
const SpacePosition onSurface{"1", "2", true};
const SpacePosition inOrbit{"1", "2"};
const SpacePosition inSystem{"1"};

enum class Ending { victory, suitDown, defeat, retreat };

class Settling : public BattleTest {
protected:
    // Opens a soldier and a spacesuit against one enemy and forces the ending. A retreat is an
    // answer given in a dialog, and the other endings wipe out one side. With suitDown the suit is
    // marked dead before the enemy falls, so the battle is still won, but with a loss.
    void fight(Ending ending, std::string map, std::string circs = "[]") {
        open({.army = {{"soldiers", "1", {1, 1}}, {"spacesuits", "1", {1, 2}}},
              .enemies = {post()},
              .map = std::move(map),
              .circs = std::move(circs)});
        at({1, 2}).died = ending == Ending::suitDown;
        if (ending == Ending::retreat)
            answer("battleFinishDeviation");
        else
            wipeOut(ending == Ending::defeat ? Side::me : Side::enemy);
    }

    /// Closes the result window and sees the launch through, which outlasts the battle.
    ShowRequest leave() {
        // Some endings, such as a duel or a retreat, have no result window to close.
        if (stage->result)
            stage->result->onComplete();
        // This copies the pointer and not the list, so that scene changes made by the launch
        // callback after the battle has closed still show up in it.
        const auto changes = stage->sceneChanges;
        const ShowRequest last = requests.empty() ? ShowRequest() : requests.back();
        closeBattle();
        // Noted before the callback runs, so that a test can ask afterwards whether there was a
        // launch animation.
        wasLaunched = bool(last.data.showLaunchAnimation);
        callIfSet(last.data.showLaunchAnimation);
        // A scene change made by the battle or the launch counts before the last request, which is
        // the answer only when no change was made.
        return changes->empty() ? last : changes->back();
    }

    // An event whose data carries the mark finishedNotSuccess can be played again. Without that
    // mark it is used up.
    bool wasSpent() { return !event->data()["finishedNotSuccess"].isTrue(); }

    bool wasLaunched = false;
};

TEST_F(Settling, EachMapHasItsWayOut) {
    // The map and the ending together decide the way out. A victory on graystock launches the
    // shuttle and keeps the site, while the same ending on platform has no launch and falls back
    // to the system alone.
    const struct {
        const char* map = nullptr;
        Ending ending{};
        bool byShuttle = false;
        SpacePosition position;
    } cases[] = {
        {"", Ending::victory, true, onSite},
        {"graystock", Ending::victory, true, onSite},
        {"", Ending::suitDown, true, inSystem},
        {"", Ending::retreat, true, inOrbit},
        {"", Ending::defeat, false, inSystem},
        {"platform", Ending::victory, false, inSystem},
        {"platform", Ending::retreat, false, inOrbit},
        {"sea", Ending::victory, false, inOrbit},
        {"empty", Ending::suitDown, false, {"1", "2", false, "1"}},
        {"graypomp", Ending::retreat, false, inOrbit},
        {"upiter", Ending::defeat, false, inSystem},
        {"hangar", Ending::victory, false, {"1", "2", false, "1"}},
        {"hangar_anubis", Ending::victory, false, {"1", "2", false, "1"}},
    };
    for (const auto& [map, ending, byShuttle, position] : cases) {
        SCOPED_TRACE(std::string(map) + " " + std::to_string(int(ending)));
        // Leaving the previous battle has moved the position, so each case starts from the site
        // again.
        goTo(onSite);
        fight(ending, map);
        EXPECT_TRUE(battle->planetType());
        EXPECT_FALSE(model().events.activeEvent());
        EXPECT_EQ(wasSpent(), ending == Ending::victory || ending == Ending::suitDown);
        EXPECT_EQ(leave().view, views::space);
        EXPECT_EQ(wasLaunched, byShuttle);
        EXPECT_EQ(model().events.space, position);
    }
}

TEST_F(Settling, OnlyVictoryAndRetreatKeepWoundsAndTheFallenKeepWhatTheyHad) {
    for (const Ending ending : {Ending::victory, Ending::retreat, Ending::defeat}) {
        open({.army = {{"soldiers", "1", {1, 1}}, {"soldiers", "4", {1, 2}}}, .enemies = {post()}});
        // Keeps the units themselves and not their places on the board, so that they can be read
        // after the settlement.
        const auto wounded = at({1, 1}).unit;
        const auto fallen = at({1, 2}).unit;
        at({1, 1}).setHp({7});
        at({1, 2}).setHp({0});
        at({1, 2}).died = true;
        if (ending == Ending::retreat)
            answer("battleFinishPanic");
        else
            rules().settlement.finishGame(ending == Ending::victory ? Side::me : Side::enemy);
        // The wound of 7 is written back after a victory or a retreat. After a defeat the unit
        // keeps the 40 it came with.
        EXPECT_EQ(wounded->currentValue(features::armor), ending == Ending::defeat ? 40 : 7);
        // The fallen unit ends at its earlier 30 and not at the 0 it died with, and it stays in
        // stock after all three endings.
        EXPECT_EQ(fallen->currentValue(features::armor), 30);
        EXPECT_TRUE(stock().isObject(*fallen));
    }
}

TEST_F(Settling, VictoryBringsTrophiesAndCapsulesAndIsSaved) {
    goTo(onSite);
    setAmount(features::food, 20);
    open({.army = {{"soldiers", "1", {1, 1}}},
          .enemies = {{"gray", "2", {6, 5}}},
          .squares = {{"freezeMountain_3", {2, 1}}},
          .circs = R"([{"planetId": "2"}, {"dialogId": "33"}, {"dialogId": "2"}])"});
    ASSERT_TRUE(battle->backButtonTapped());
    answer("finish");
    arm(at({1, 1}), 20);
    // The remaining enemy is a medic, which does not hold a battle open. Only the frozen mountain
    // does, so breaking it wins.
    shoot({2, 1});

    EXPECT_THAT(stage->result.value().resultItems, SizeIs(2));
    EXPECT_THAT(opened(), ElementsAre("33/5", "33/4"));
    answer("batlleReturnToShipAndToFreezeConverter");
    ShowRequest next = leave();
    EXPECT_EQ(next.view, views::shipInside);
    EXPECT_EQ(next.data.selectedShipDetail, views::converter);
    EXPECT_EQ(next.data.object->typeId(), "freezeKontainer_3");
    EXPECT_EQ(model().events.space, onSurface);

    // Lets go of the object held by the request before the game it belongs to is killed.
    next = {};
    kill();
    launch();
    // Nobody shot at the medic, yet it is stored as a trophy with no life left.
    EXPECT_EQ(stock().objects(lists::trophies).at(0)->currentValue(features::life), 0);
    EXPECT_THAT(stock().objects(lists::freezed), SizeIs(1));
    EXPECT_EQ(mission(missions::winBattles), 1);
    EXPECT_EQ(amount(features::food), 15);
}

TEST_F(Settling, TheStoryFollowsAVictoryUnlessASpacesuitFell) {
    // The mark in the event picks the dialog after a victory, and mark 37 leads on to 38/1. A
    // fallen suit or a defeat opens a general dialog instead: mark 46 gives 46/6 when won, but
    // 0/14 with the suit down and 0/16 when lost.
    const struct {
        const char* mark;
        Ending ending;
        const char* dialog;
    } cases[] = {
        {"1", Ending::victory, "1/10"},   {"2", Ending::victory, "2/7"},
        {"32", Ending::victory, "32/6"},  {"45", Ending::victory, "45/32"},
        {"46", Ending::victory, "46/6"},  {"37", Ending::victory, "38/1"},
        {"46", Ending::suitDown, "0/14"}, {"46", Ending::defeat, "0/16"},
    };
    for (const auto& [mark, ending, dialog] : cases) {
        fight(ending, "hangar", std::string(R"([{"dialogId": ")") + mark + R"("}])");
        EXPECT_THAT(opened(), ElementsAre(dialog));
    }
    closeBattle();
    kill();
    launch();
    EXPECT_THAT(stock().objects(lists::elements), SizeIs(3)) << "a corpse, however it ended";
}

TEST_F(Settling, ADuelHasNoWindowAndNoSecondTry) {
    goTo(onSite);
    fight(Ending::victory, "", R"([{"dialogId": "49"}])");
    EXPECT_FALSE(stage->result);
    EXPECT_EQ(leave().view, views::finishComics);
    EXPECT_THAT(stock().objects(lists::trophies), IsEmpty());

    goTo(onSite);
    // The won final battle has closed the site; the bear's duels are fought at it afresh.
    model().getGalaxy()->hole->setCurrentValueForOption(0, features::researched);
    fight(Ending::victory, "", R"([{"dialogId": "37"}])");
    // This duel asks a question after the victory, and the way out opens once it is answered.
    answer("sustomBearDialogBattleSuccess");
    EXPECT_EQ(leave().view, views::space);

    fight(Ending::defeat, "", R"([{"dialogId": "37"}])");
    // An ordinary defeat leaves the event open for another try, but a lost duel uses it up.
    EXPECT_TRUE(wasSpent());
    closeBattle();
    kill();
    launch();
    EXPECT_EQ(model().events.space, inSystem);
    goTo(onSite);
    EXPECT_EQ(model().getGalaxy()->hole->currentValue(features::researched), 1);
}

TEST_F(Settling, TheCuratorHearsAppealsUntilTheCopyIsBeaten) {
    const SpacePosition atTheDesk{"12", "3", true, "1"};
    const SpacePosition onEarth{"12", "3", true};
    // Counts on how many of the two triggers, arriving at planet 3 and flying to its site, dialog
    // 49 would come up. The result is between 0 and 2, and a trigger that matches nothing adds 0.
    const auto appealsHeard = [&] {
        const ManagerEvents& events = model().events;
        int heard = 0;
        for (const auto& match :
             {events.checkCircs(EventType::endFlyToPlanet, Record::map({{"planetId", "3"}})),
              events.checkCircs(EventType::flyToHoles, onEarth.toRecord())})
            heard += match && match->dialogId() == "49";
        return heard;
    };
    // The ropes are behind, so that arriving no longer starts the blockade.
    model().events.updateUserCircsEventsWithParams(
        {.t = "endFlyToPlanet", .planetSystemKey = "12", .id = "3"}, Record::map({{"count", 0}}));

    // The defeat has to come first. Both appeals are still there after it, while the victory ends
    // them for good, and that lasts across the restart.
    for (const auto& [ending, appeals] : {std::pair{Ending::defeat, 2}, {Ending::victory, 0}}) {
        goTo(atTheDesk);
        // The ending before this one left the site at 1, so it is opened again for the next
        // battle.
        model().getGalaxy()->hole->setCurrentValueForOption(0, features::researched);
        fight(ending, "", R"([{"dialogId": "49"}])");
        // Killed during the launch, which would have left the surface.
        closeBattle();
        kill();
        launch();
        goTo(atTheDesk);
        EXPECT_EQ(model().getGalaxy()->hole->currentValue(features::researched), 1)
            << "the desk closes after either ending";
        EXPECT_EQ(appealsHeard(), appeals);
    }
}

TEST_F(Settling, WreckingTheHerosMirrorLeavesTheHeroAlone) {
    open({.army = {{"spacesuits", "2", {1, 1}}}, .enemies = {{"spacesuits", "1", {6, 1}}}});
    // The enemy was laid out as suit 1, but it takes the id and the hit points of the player's
    // suit 2.
    EXPECT_EQ(at({6, 1}).unit->id(), "2");
    EXPECT_EQ(at({6, 1}).getHp(), at({1, 1}).getHp());
    wipeOut(Side::enemy);
    // The wrecked copy goes into the trophies with armor 0, and the hero keeps a life of 40.
    EXPECT_EQ(hero().currentValue(features::life), 40);
    EXPECT_EQ(stock().objects(lists::trophies).at(0)->currentValue(features::armor), 0);
}

TEST_F(Settling, AVictoryClosesAllThePompsOfThePlanet) {
    const SpacePosition atPomp{"3", "3", true, "1"};
    // Victory comes last because its effect is permanent. The battle is fought at site 1 and the
    // check reads pomp 2, which shows that the closing reaches beyond the site itself.
    for (const Ending ending : {Ending::defeat, Ending::retreat, Ending::victory}) {
        goTo(atPomp);
        fight(ending, "graypomp");
        closeBattle();
        kill();
        launch();
        goTo(atPomp);
        EXPECT_EQ(model().getGalaxy()->pomps.at("2")->currentValue(features::researched),
                  ending == Ending::victory ? 1 : 0);
    }
}

TEST_F(Settling, TheBlockadeGoesOnFromBattleToBattle) {
    // Wins one battle of the blockade and tells what follows: "landed" when the way leads back to
    // space, otherwise the conversation of the next event. The second argument adds further fields
    // to the event's JSON.
    const auto after = [&](const char* conversation, const char* more = "") {
        goTo(inOrbit);
        fight(Ending::victory, "empty",
              std::string(R"([{"dialogId": "48", "conversationId": ")") + conversation + "\"" +
                  more + "}]");
        // Fixes the next random draw, so that the same conversation follows on every run.
        engine::random().script({2});
        const ShowRequest next = leave();
        if (next.view == views::space)
            return std::string("landed");
        EXPECT_EQ(next.data.gameEvent, model().events.activeEvent());
        // The follow-up event is active by now and has to be finished before the next battle is
        // set up.
        next.data.gameEvent->finish();
        return next.data.gameEvent->data()["conversationId"].textOr("");
    };
    // Conversation 2 branches: it leads to 6_ by itself and to 3 with fullBattles set. From there
    // the chain runs from 3 to 4 and then to the landing.
    EXPECT_EQ(after("2"), "6_");
    EXPECT_EQ(after("2", R"(, "fullBattles": true)"), "3");
    EXPECT_EQ(after("3"), "4");
    EXPECT_EQ(after("4"), "landed");
    EXPECT_EQ(model().events.space, onSurface);

    fight(Ending::defeat, "empty", R"([{"dialogId": "48", "conversationId": "3"}])");
    EXPECT_EQ(readSave("UserCircsEvents")["galaxy"]["1"]["planetSystems"]["12"]["endFlyToPlanet"]
                                         ["3"]["count"],
              Record(1));
}

TEST_F(Settling, ADecidedBattleCannotBeLeftAgain) {
    open({.army = {{"soldiers", "1", {1, 1}}}, .enemies = {{"beast", "5", {2, 1}}}});
    arm(at({1, 1}), 50);
    battle->onReleaseTouch({2, 1});
    battle->onReleaseTouch({2, 1});
    // Advances one engine step at a time, to catch the moment when the battle is decided but its
    // result has not been shown yet. A longer run could pass over it.
    while (battle->prompt() != Prompt::finished)
        run(engine::stepTime);
    EXPECT_FALSE(battle->backButtonTapped());
    answer("battleFinishDeviation");
    // Both answers come too late. The event stays used up and no scene change happens.
    answer("finish");
    run(2s);
    EXPECT_TRUE(wasSpent());
    EXPECT_THAT(*stage->sceneChanges, IsEmpty());

    fight(Ending::retreat, "graypomp");
    // A second answer to the retreat must not add another scene change to the first.
    answer("battleFinishDeviation");
    EXPECT_THAT(*stage->sceneChanges, SizeIs(1));
}

} // namespace
} // namespace orbivane::battle
