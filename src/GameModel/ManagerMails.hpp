/// Keeps the shop's free presents on their way: each has one timed event.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

class GameModel;

/// It also owns the wait for a box to open, which must outlast the shop but not the game.
class ManagerMails : public Owner {
public:
    explicit ManagerMails(GameModel& model) : _model(model) {}

    /// The event of a present, running or arrived, or null.
    std::shared_ptr<GameEvent> presentEvent(const std::string& id) const;
    /// Begins the wait for a present.
    std::shared_ptr<GameEvent> startMailPresent(const std::string& id, int seconds);
    /// Starts every present of the catalogue that has no event.
    void startGame();

private:
    GameModel& _model;
};

} // namespace orbivane
