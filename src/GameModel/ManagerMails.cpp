/*
 * Gives the presents of the shop catalogue their timed events; a present is matched to its event
 * by the "presentId" in the event's data, so starting again leaves one that already has an event
 * alone.
 */
#include "GameModel/ManagerMails.hpp"

#include "GameModel/GameModel.hpp"

namespace orbivane {
namespace {

/// A new player should not have to wait long to learn what presents are.
constexpr std::string_view welcomePresent = "1";
constexpr int welcomeSeconds = 5;

Record presentsOf(const Record& catalogue) {
    for (const Record& group : catalogue["surprises"]["objects"].elements())
        if (group["id"].text() == "presents")
            return group["objects"];
    return {};
}

} // namespace

std::shared_ptr<GameEvent> ManagerMails::presentEvent(const std::string& id) const {
    for (const auto& event : _model.events.eventsOfType(EventType::mailPresent))
        if (event->data()["presentId"].text() == id)
            return event;
    return nullptr;
}

std::shared_ptr<GameEvent> ManagerMails::startMailPresent(const std::string& id, int seconds) {
    auto event = GameEvent::create(EventType::mailPresent, Record::map({{"presentId", id}}));
    // The length is set before the event joins the list, because addEvent saves at once and leaves
    // the start to its caller.
    event->setDuration(seconds);
    _model.events.addEvent(event)->start();
    return event;
}

void ManagerMails::startGame() {
    const Record presents = presentsOf(_model.objects.getShopData());
    for (const Record& present : presents.elements()) {
        const std::string id = present["id"].textOr("");
        // A present that has arrived but is still listed counts as well. One without a price in
        // seconds waits 0.
        if (!presentEvent(id))
            startMailPresent(id, id == welcomePresent ? welcomeSeconds
                                                      : present["price"]["seconds"].integerOr(0));
    }
}

} // namespace orbivane
