/// The short messages that rise from the board: hits, misses and new effects.
#pragma once

#include "GameModel/Results.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// They are slimmer and briefer than the game's toasts, as several may hang over a board in play.
class FloatingMessages final : public Group {
public:
    /// Earlier messages that are in the way move up.
    void show(const ResultInfo& message, Vec2 point);

private:
    void makeRoomFor(const Node& message);
};

} // namespace orbivane::battle
