/*
 * Decodes one picture on its own thread and passes on the pixels or the error.
 */
#include "Engine/Display/DecodingAhead.hpp"

namespace engine {

DecodingAhead::DecodingAhead(const std::string& file) {
    std::promise<Pixels> promise;
    // Fetched before the promise moves into the thread.
    _pixels = promise.get_future();
    _decoder = std::jthread([promise = std::move(promise), file]() mutable {
        try {
            promise.set_value(Pixels::loadOnWorkerThread(file));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    });
}

} // namespace engine
