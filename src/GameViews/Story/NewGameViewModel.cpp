/*
 * Prepares the captain for a new life and steers the introduction until the space map opens. The
 * view calls begin when it is about to show; each answer then opens a shop, a window or another
 * dialog, or ends in leaveForSpace.
 */
#include "GameViews/Story/NewGameViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"

namespace orbivane::story {
namespace {

constexpr std::string_view introduction = "3";
constexpr const char* basicModel = "1";

} // namespace

void NewGameViewModel::begin() {
    GameModel& model = GameModel::instance();
    // Without a hero the clock and the kit are skipped, yet the game is still saved and the dialog
    // shown. A list that already holds something gets nothing added.
    if (const auto hero = model.hero()) {
        hero->setCurrentValueForOption(0, features::lifeTime);
        GameModule& hold = model.getShip()->stock();
        for (const auto list : {ResourceTypes::stock::spacesuits, ResourceTypes::stock::workers})
            if (hold.objects(list).empty())
                hold.addObjectForOption(model.objects.gameUnit({.id = basicModel}, list.name()),
                                        list);
    }
    model.saveAll();
    showDialog(questEvent(introduction, "1"));
}

void NewGameViewModel::answerGiven(const ViewAnswer& answer) {
    if (answer.fromView == views::characters)
        return showDialog(questEvent(introduction, "4"));

    // An answer without transition data is read as a default transition, so the tests below need
    // no check for its absence.
    const TransitionData transition = answer.transitionData.value_or(TransitionData());
    if (transition.kind == TransitionKind::shop)
        gameModelShowView(shopRequest(transition.selectedShopDetail()));
    // Before the asteroid's test: these leave whatever the kind.
    else if (transition.has("finish") || transition.has("newGameToSpace"))
        leaveForSpace(); // NOLINT(bugprone-branch-clone)
    else if (transition.has("newGameFinishWithCharactersView"))
        gameModelShowView({.view = views::characters, .isModal = true});
    else if (transition.kind == TransitionKind::asteroid)
        showDialog(noWorkerQuest());
    else
        leaveForSpace();
}

void NewGameViewModel::leaveForSpace() {
    // The view calls this on each frame while it is on top. The first call finds false, sets the
    // flag and requests the map; later ones find true and request nothing.
    if (!std::exchange(_isOver, true))
        gameModelShowView({.view = views::space, .data = {.showCurrentPlanetSystem = true}});
}

} // namespace orbivane::story
