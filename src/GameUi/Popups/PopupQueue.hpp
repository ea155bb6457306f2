/// Shows announcements of one kind one after another, in the order of their arrival.
#pragma once

#include "Utils/Common.hpp"

#include <deque>

namespace orbivane::gameui {

class PopupQueue : public Owner {
public:
    /// Puts an announcement on the screen, and answers false when there was nothing to show.
    using Show = std::function<bool()>;

    /// Each announcement has the screen for `turn`.
    explicit PopupQueue(Millis turn) : _turn(turn) {}

    void push(Show show);

private:
    void showNext();

    Millis _turn;
    std::deque<Show> _waiting;
    bool _isBusy = false;
};

} // namespace orbivane::gameui
