/// Tells a soft lock, a screen that no press can leave while the game stands still, from a long
/// but lively stay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbivane::drive {

/// What the monkey sees after an action.
struct Sight {
    /// The scene first, then the windows over it, by name.
    std::vector<std::string> screens;
    /// A fingerprint of the game's state, which stands still only while the game does.
    std::uint64_t state = 0;
};

/// Counts, for each screen open, the actions since the game last changed during which it stayed.
/// A window counts while it is open, even under another window, since the monkey leaves any
/// window within a few actions. A scene counts only while nothing covers it: a map that opens a
/// window has led somewhere, however long the player idles on it. A window replaced by one of the
/// same name, as in a dialog that leads to itself, has not been left.
class Standstill {
public:
    /// Actions on one screen, with nothing changing, after which the monkey tries only to leave.
    static constexpr int lingering = 60;
    /// After which a screen that is still there is a soft lock.
    static constexpr int locked = 600;

    void observe(const Sight& sight);
    /// Forgets everything, as after a launch.
    void reset() { _stays.clear(); }

    /// The screen that has stayed longest, and for how many actions.
    struct Stay {
        std::string screen;
        int actions = 0;
    };
    Stay longest() const;
    /// The longest stay seen since the start.
    const Stay& longestEver() const { return _longestEver; }

    bool isLingering() const { return longest().actions >= lingering; }
    /// The screen that could not be left, if any.
    std::optional<std::string> lockedScreen() const;

private:
    struct Level {
        std::string screen;
        int actions = 0;
    };

    std::vector<Level> _stays;
    std::uint64_t _state = 0;
    Stay _longestEver;
};

} // namespace orbivane::drive
