/*
 * Carries out what the player chose in a dialog on the map: a battle, a landing, an escape, closed
 * sites, death or the rating survey. `handleAnswer` hands the transition and its quest to
 * `followTransition`, where the first matching kind or key decides and an unknown one does
 * nothing. Battles go through `play` or, when the ship must land first, through `landForBattle`.
 * Branches that close sites count and save them before `showClosedSites` reloads the galaxy and
 * redraws the level.
 */
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Links.hpp"
#include "GameViews/Space/SpaceSceneModel.hpp"
#include "Utils/Constants.hpp"

namespace orbivane::space {
namespace {

constexpr std::string_view ratedPreference = "rated";

/// The entry that raised the dialog keeps the use.
void leaveUnspent(GameEvent& quest) {
    quest.data().set("finishedNotSuccess", true);
}

/// An ambush at take-off that the captain has run from waits one visited planet further on.
void evade(GameEvent& quest) {
    // Comes before the tests below, so the use is kept even for a quest that was not raised at
    // take-off.
    leaveUnspent(quest);
    const auto origin = InitParams::fromRecord(quest.data()["initParams"]);
    if (!origin || origin->fromType != eventTypeName(EventType::takeOffSpaceBody))
        return;
    const auto planetVisited = origin->circs.at(0)["planetVisited"].number();
    if (!planetVisited)
        return;
    // An ambush set for `planetVisited` 3 is rewritten to wait for 4, with the same `count`.
    // `checkTakeOff` supplies the number that this is matched with.
    const Record later = Record::map({{"planet", "yes"}, {"planetVisited", *planetVisited + 1}});
    ManagerEvents& events = GameModel::instance().events;
    events.updateUserCircsEventsWithParams(
        origin->keys(), Record::map({{"circs", Record::list({later})}, {"count", origin->count}}));
    events.saveEvents();
}

// Adds one to each site, also to those researched before, and saves the system once after the
// loop. It serves holes and pomps alike.
template <typename Site>
void closeAll(const ById<Site>& sites) {
    for (const auto& [id, site] : sites)
        site->incCurrentValueForOption(1, features::researched);
    GameModel::instance().savePlanetSystem();
}

// The entry is named by fixed keys and not taken from the quest, as it is in `evade`. `saveEvents`
// is not called here; it comes with `moveTo`, which `showClosedSites` runs next.
void burnFreeOfVines() {
    closeAll(SpaceSceneModel::galaxy().holes);
    GameModel::instance().events.updateUserCircsEventsWithParams(
        {.t = "takeOffSpaceBody", .planetSystemKey = "4", .id = "1"}, Record::map({{"count", 0}}));
}

void endSurvey(const TransitionData& transition) {
    // Set for all three answers, a refusal included, so that `promptForRating` does not ask again.
    setPreference(ratedPreference, "yes");
    if (transition.has("writeUs"))
        gameui::openLink(addresses::supportPage());
    else if (!transition.has("cancelRate"))
        gameui::openLink(addresses::storePage());
}

} // namespace

void SpaceSceneModel::handleAnswer(const ViewAnswer& answer) {
    // Closing this shop shows a running flight anew, if there is one.
    if (answer.fromView == views::saleShop)
        checkForActiveProgressEvent();
    else if (answer.fromView == views::dialog && answer.transitionData && answer.gameEvent)
        followTransition(*answer.transitionData, answer.gameEvent);
}

// Of several keys in one transition, the first that is tested here wins.
void SpaceSceneModel::followTransition(const TransitionData& transition,
                                       const std::shared_ptr<GameEvent>& quest) {
    const auto says = [&transition](std::initializer_list<std::string_view> keys) {
        return hasAny(transition, keys);
    };
    if (transition.kind == TransitionKind::shop) {
        gameModelShowView(shopRequest(transition.selectedShopDetail()));
    } else if (transition.kind == TransitionKind::ship) {
        gameModelShowView({.view = views::ship, .isModal = true});
        // These answers, and the deviations below, are for the dialog alone.
        // NOLINTNEXTLINE(bugprone-branch-clone)
    } else if (says({"finish", "newGameFinishWithCharactersView", "newGameToSpace"})) {
        return;
    } else if (says({"spaceBattleAbordaz", "spaceBattlePlatform", "spaceBattlePomp"})) {
        play(battleFromDialog(*quest));
    } else if (says({"spaceBattleAnubis"})) {
        play(battleFromDialog(*quest, Record::map({{"spaceBattleAnubis", true}})));
    } else if (says({"spaceAbordazDeviation"})) {
        evade(*quest);
    } else if (says(
                   {"spaceAbordazDied", "spaceAbordazDied_47", "spaceForpostDied", "dialogDied"})) {
        // Of these four keys only this one keeps the use of the entry, and it does so before the
        // death hook runs.
        if (says({"spaceAbordazDied"}))
            leaveUnspent(*quest);
        callIfSet(onDeath);
    } else if (says({"spaceBattleForpost", "spaceBattleFreeze"})) {
        landForBattle(*quest);
    } else if (says({"spaceForpostDeviation", "spacePompDeviation", "spaceFreezeDeviation"})) {
        return;
    } else if (says({"spaceDoLand"})) {
        landAtFirstHole(*quest);
    } else if (says({"spaceAwayFromPlanetDialog_26"})) {
        burnFreeOfVines();
        showClosedSites();
    } else if (says({"writeUs", "cancelRate", "rateStore"})) {
        endSurvey(transition);
    } else if (transition.kind == TransitionKind::asteroid) {
        showDialog(noWorkerQuest());
    } else if (says({"spacePompFinishSuccess"})) {
        closeAll(galaxy().pomps);
        showClosedSites();
    } else if (says({"toEarth"})) {
        // The transition travels with the quest because `ShuttleLandingViewModel` looks in it for
        // "random", which decides whether the captain may slip past the blockade.
        gameModelShowView({.view = views::shuttleLanding,
                           .data = {.gameEvent = quest, .transitionData = transition}});
    } else if (says({"spaceReturnAndEvent"})) {
        play(namedBattle(transition));
    }
}

void SpaceSceneModel::landForBattle(const GameEvent& quest) const {
    // Checked before the battle is made, so a missing spacesuit or worker leaves no battle in the
    // list.
    if (!checkResourcesForLand())
        return;
    if (const auto battle = battleFromDialog(quest))
        landFor(listed(battle));
}

void SpaceSceneModel::landAtFirstHole(GameEvent& quest) {
    // First, so that the entry which raised the dialog is spent before the landing asks again.
    quest.finish();
    // The empty price makes this landing free. Without a hole "1" the quest is finished and
    // nothing more happens.
    if (const auto hole = findById(galaxy().holes, "1"))
        doLandToHole(*hole, {});
}

void SpaceSceneModel::showClosedSites() {
    SpacePosition position = GameModel::instance().events.space;
    // Only `holeId` is cleared. `holeIds`, by which `levelOf` tells the surface from the orbit, is
    // left as it was.
    position.holeId.reset();
    moveTo(position);
    updateViews();
}

bool SpaceSceneModel::promptForRating() {
    GameUnitPerson& hero = *GameModel::instance().hero();
    const ResourceType rank = hero.rankData().rank.type();
    // Asks only when the rank differs from the stored one and no survey has been answered yet.
    if (rank == hero.currentRank || preference(ratedPreference))
        return false;
    // Stored before the dialog opens, so one promotion asks once, even if the same press is sent
    // again after the answer.
    hero.currentRank = rank;
    showDialog(questEvent(dialogs::rating, "1"));
    return true;
}

} // namespace orbivane::space
