/*
 * Runs a coroutine from one pause to the next and owns its frame, which a move hands over and the
 * destructor frees.
 */
#include "Engine/Core/PartedWork.hpp"

#include <utility>

namespace engine {

PartedWork::PartedWork(PartedWork&& other) noexcept
    : _coroutine(std::exchange(other._coroutine, nullptr)) {}

PartedWork& PartedWork::operator=(PartedWork&& other) noexcept {
    if (this != &other) {
        if (_coroutine)
            _coroutine.destroy();
        _coroutine = std::exchange(other._coroutine, nullptr);
    }
    return *this;
}

PartedWork::~PartedWork() {
    if (_coroutine)
        _coroutine.destroy();
}

bool PartedWork::next() {
    if (isDone())
        return false;
    _coroutine.resume();
    // The promise kept what the part threw. Taking it out throws it once; the coroutine is then at
    // its end, so later calls answer false.
    if (const std::exception_ptr failure = std::exchange(_coroutine.promise().failure, nullptr))
        std::rethrow_exception(failure);
    return !_coroutine.done();
}

void PartedWork::finish() {
    while (next()) {
    }
}

} // namespace engine
