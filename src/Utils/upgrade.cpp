/*
 * Reads numbers out of value texts, finds characters in UTF-8 by their position, and keeps a list
 * of timers to pause or cancel together.
 */
#include "Utils/upgrade.hpp"

#include "Engine/Core/Strings.hpp"

namespace orbivane {

SplitText split(std::string_view text) {
    for (const char separator : {':', ',', 'x', '~'}) {
        SplitText result{.pattern = separator};
        for (const std::string& piece : engine::splitAt(text, separator))
            if (const auto number = engine::parseNumber(piece))
                result.numbers.push_back(*number);
        // The first separator that yields a number wins, so a plain "7" comes back with ':'.
        if (!result.numbers.empty())
            return result;
    }
    return {.numbers = {1, 2}, .pattern = '+'};
}

std::optional<std::size_t> find_uchar(std::string_view text, std::string_view character,
                                      std::size_t start) {
    const std::u32string wanted = engine::utf8::decode(character);
    if (wanted.size() != 1)
        return std::nullopt;
    // Positions count from 1 outside and from 0 here: "b" in "abcb" from 3 is sought from index 2
    // and answers 4.
    const auto index = engine::utf8::decode(text).find(wanted, start > 0 ? start - 1 : 0);
    return index == std::u32string::npos ? std::nullopt : std::optional(index + 1);
}

void TrackedTimers::add(Timer timer) {
    // Ended timers are dropped only here, when another is added.
    std::erase_if(_timers, [](const Timer& tracked) { return !tracked.active(); });
    _timers.push_back(std::move(timer));
}

void TrackedTimers::pauseTimers(bool pause) {
    for (Timer& timer : _timers)
        pause ? timer.pause() : timer.resume();
}

void TrackedTimers::cleanTimed() {
    for (Timer& timer : _timers)
        timer.cancel();
    _timers.clear();
}

} // namespace orbivane
