/// The beginning of a captain's life: his kit, the introduction, and the way to the space map.
#pragma once

#include "GameModel/ViewModel.hpp"

namespace orbivane::story {

class NewGameViewModel : public ViewModel {
public:
    /// Restarts the captain's clock, makes sure of a suit and a worker, saves, and opens the talk.
    void begin();
    /// Follows an answer of the introduction or of the traits window; any other ends the talk.
    void answerGiven(const ViewAnswer& answer);
    /// Only the first call counts.
    void leaveForSpace();

private:
    bool _isOver = false;
};

} // namespace orbivane::story
