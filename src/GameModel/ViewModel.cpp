/*
 * Builds the requests and events by which screens open dialogs and the shop, and prices the
 * finishing of a job. The dialog methods wrap an event with `dialogRequest` and pass it to
 * `navigate`, so without that callback nothing opens. The shortage dialog is looked up in the game
 * model's events, and the toast goes out through its results.
 */
#include "GameModel/ViewModel.hpp"

#include "GameModel/GameModel.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {
namespace {

constexpr double mineralsPerMinute = 2;

} // namespace

void ViewModel::showDialog(std::shared_ptr<GameEvent> quest) const {
    gameModelShowView(dialogRequest(std::move(quest)));
}

void ViewModel::interruptPlayWithDialog(std::shared_ptr<GameEvent> quest) const {
    ShowRequest request = dialogRequest(std::move(quest));
    request.data.interruptsPlay = true;
    gameModelShowView(std::move(request));
}

// `circumstances` is a copy, so setting "resource" leaves the caller's record alone. False means
// that no table entry matched and nothing was requested, which leaves the caller to tell the
// player another way.
bool ViewModel::showShortageDialog(ResourceType missing, Record circumstances) const {
    circumstances.set("resource", missing.name());
    const auto match = GameModel::instance().events.checkCircs(EventType::resources, circumstances);
    if (match)
        showDialog(GameEvent::newWithData(match->eventData()));
    return match.has_value();
}

void showShortageToast(ResourceType missing) {
    GameModel::instance().results.showBattleResult.emit(
        {.title = LOC("main.notEnoughtResource"), .resources = {{missing, Value()}}});
}

// The amount is negative, as a cost: 61 seconds make 2 started minutes and give -4 minerals. Zero
// or negative time costs nothing.
Resources forcePricesAtSeconds(double seconds) {
    const double startedMinutes = std::ceil(std::max(seconds, 0.0) / 60);
    return {{features::minerals, roundToInt(-mineralsPerMinute * startedMinutes)}};
}

std::shared_ptr<GameEvent> questEvent(std::string_view dialogId, std::string_view conversationId) {
    return GameEvent::create(EventType::quest, Record::map({{"dialogId", dialogId},
                                                            {"conversationId", conversationId}}));
}

std::shared_ptr<GameEvent> noWorkerQuest() {
    return questEvent("0", "2");
}

ShowRequest dialogRequest(std::shared_ptr<GameEvent> quest) {
    return {.view = views::dialog, .isModal = true, .data = {.gameEvent = std::move(quest)}};
}

ShowRequest shopRequest(std::optional<ShopDetail> page) {
    return {.view = views::shop, .isModal = true, .data = {.selectedShopDetail = std::move(page)}};
}

} // namespace orbivane
