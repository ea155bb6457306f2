/// The base of every screen's rules. It draws nothing, and reaches other screens through requests.
#pragma once

#include "BusinessLayer/Resource.hpp"
#include "GameModel/Navigation.hpp"

namespace orbivane {

/// Its timers, clock registrations and event followers end when its screen closes.
class ViewModel : public Owner {
public:
    /// Carries requests out. The screen sets it; a test may record them instead.
    std::function<void(ShowRequest)> navigate;

    /// Called once when the screen closes or its scene is left, but not when the game quits.
    virtual void finishView() {}

    void gameModelShowView(ShowRequest request) const { callIfSet(navigate, std::move(request)); }
    void showDialog(std::shared_ptr<GameEvent> quest) const;
    /// A dialog that cuts into play where the player is tapping away.
    void interruptPlayWithDialog(std::shared_ptr<GameEvent> quest) const;

    /// Opens the dialog that the circumstance tables hold for running short of a main resource,
    /// and answers whether there is one. `circumstances` adds such keys as "jump" or "trainings".
    bool showShortageDialog(ResourceType missing, Record circumstances = {}) const;
};

/// Says in a toast which main resource is short.
void showShortageToast(ResourceType missing);

/// The price of finishing a job at once: 2 minerals for each started minute that is left.
Resources forcePricesAtSeconds(double seconds);

// Events for the dialog player; they are not added to the event list
std::shared_ptr<GameEvent> questEvent(std::string_view dialogId, std::string_view conversationId);
/// Tells the captain that there is no worker droid aboard.
std::shared_ptr<GameEvent> noWorkerQuest();

// The two requests that nearly every screen makes
ShowRequest dialogRequest(std::shared_ptr<GameEvent> quest);
ShowRequest shopRequest(std::optional<ShopDetail> page = {});

} // namespace orbivane
