/// The game's small additions to the engine: value texts, character search and tracked timers.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

struct SplitText {
    std::vector<double> numbers = {};
    /// The separator that yielded them: ':', ',', 'x' or '~'; '+' for a text without numbers.
    char pattern = '+';

    bool operator==(const SplitText&) const = default;
};

/// The numbers of a value text such as "5:9", "1,2,3", "x1.5" or "10~20". A text without any
/// answers 1 and 2.
SplitText split(std::string_view text);

/// Where a character first stands at or after `start`, both counted in characters from 1.
std::optional<std::size_t> find_uchar(std::string_view text, std::string_view character,
                                      std::size_t start = 1);

/// Timers that stand still while the game is suspended and end with the game that is played.
class TrackedTimers {
public:
    /// A timer leaves the list by itself once it is cancelled or over.
    void add(Timer timer);
    void pauseTimers(bool pause);
    void cleanTimed();

private:
    std::vector<Timer> _timers;
};

} // namespace orbivane
