#include "GameUi/Popups/PopupQueue.hpp"

namespace orbivane::gameui {

void PopupQueue::push(Show show) {
    _waiting.push_back(std::move(show));
    if (!_isBusy)
        showNext();
}

void PopupQueue::showNext() {
    _isBusy = false;
    while (!_isBusy && !_waiting.empty()) {
        const Show show = std::move(_waiting.front());
        _waiting.pop_front();
        _isBusy = show();
    }
    // The turn is the queue's own, because a pop-up may be removed with the group that holds it.
    if (_isBusy)
        after(_turn, [this] { showNext(); });
}

} // namespace orbivane::gameui
