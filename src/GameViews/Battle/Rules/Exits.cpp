/*
 * Turns the outcome of a battle into a change of view and of the stored space position. Each exit
 * picks which levels of that position to give up and hands them to Leaving. On the shuttle route
 * they are applied after the launch animation, just before the scene changes; leaveAtOnce applies
 * them immediately. A won blockade battle may instead start the next quest event and lead to
 * another landing.
 */
#include "GameViews/Battle/Rules/Exits.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"

namespace orbivane::battle {

/// The levels of the space position that an exit gives up.
struct Exits::Leaving {
    bool site = false;
    bool surface = false;
    bool planet = false;

    void apply() const {
        GameModel& game = GameModel::instance();
        SpacePosition& position = game.events.space;
        if (site)
            position.holeId.reset();
        if (surface)
            position.holeIds = false;
        if (planet)
            position.planetId.reset();
        // Runs after the resets, so that both the galaxy and the saved events reflect the new
        // position.
        game.updateGalaxy();
        game.events.saveEvents();
    }
};

namespace {

constexpr std::string_view lastBlockadeBattle = "4";

// Battle "2" leads to "3", or on half the rolls to "6_" when full battles are off; "3" leads to
// "4". Any other id comes back unchanged.
std::string conversationAfter(const std::string& won, bool fullBattles) {
    if (won == "2")
        return !fullBattles && engine::random().between(1, 2) == 2 ? "6_" : "3";
    return won == "3" ? std::string(lastBlockadeBattle) : won;
}

} // namespace

void Exits::afterVictory(bool isSuitDown) const {
    // The order of the cases matters: the captain's choice about the capsules outranks the kind of
    // map, but counts only while the suit is still up. With no frozen capsule in the hold, the
    // converter opens without an object.
    if (!isSuitDown && capsules == Capsules::thawNow) {
        const ObjectList& frozen = hold().objects(ResourceTypes::stock::freezed);
        return launchShuttle({.site = true}, views::shipInside,
                             {.object = frozen.empty() ? nullptr : frozen.front(),
                              .selectedShipDetail = views::converter});
    }
    if (!isSuitDown && capsules == Capsules::keep)
        return toSpace();
    // A fallen suit gives up surface and planet; otherwise the position stays as it was.
    if (!_battle.place().isOpenMap)
        return launchShuttle({.surface = isSuitDown, .planet = isSuitDown}, views::space);
    if (const Record* conditions = _battle.conditionsNaming(storyMark::blockade))
        return continueBlockade(*conditions);
    Leaving{.surface = true}.apply();
    _battle.model.gameModelShowView({.view = views::space});
}

void Exits::afterDefeat() const {
    _battle.model.gameModelShowView({.view = views::space});
}

void Exits::afterRetreat() const {
    const Leaving toOrbit{.site = true, .surface = true};
    if (_battle.place().isOpenMap)
        leaveAtOnce(toOrbit);
    else
        launchShuttle(toOrbit, views::space);
}

void Exits::toSpace() const {
    launchShuttle({}, views::space);
}

void Exits::toEnding() const {
    launchShuttle({.surface = true}, views::finishComics);
}

void Exits::launchShuttle(Leaving leaving, ViewName view, ViewData data) const {
    // The launch ends after this battle is gone, so its callback holds nothing of it.
    Callback arrive = [leaving, view, data = std::move(data),
                       changeScene = _battle.stage.sceneChanger()] {
        leaving.apply();
        changeScene(view, data);
    };
    _battle.model.gameModelShowView(
        {.view = views::shuttleLanding, .data = {.showLaunchAnimation = std::move(arrive)}});
}

void Exits::leaveAtOnce(Leaving leaving) const {
    leaving.apply();
    _battle.stage.sceneChanger()(views::space, {});
}

void Exits::continueBlockade(const Record& conditions) const {
    GameModel& game = GameModel::instance();
    const std::string won = conditions["conversationId"].toText().value_or("");
    if (won == lastBlockadeBattle) {
        // Set before leaveAtOnce, whose empty Leaving clears nothing but still updates the galaxy
        // and saves this flag.
        game.events.space.holeIds = true;
        return leaveAtOnce({});
    }
    const Record& fullBattles = conditions["fullBattles"];
    const auto quest =
        questEvent(storyMark::blockade, conversationAfter(won, fullBattles.isTrue()));
    // Handed on to the next quest, so that the choice made for this battle also governs the
    // following one.
    quest->data().set("fullBattles", fullBattles);
    game.events.addEvent(quest)->start();
    _battle.model.gameModelShowView({.view = views::shuttleLanding, .data = {.gameEvent = quest}});
}

} // namespace orbivane::battle
