/// The short messages that rise from the board: hits, misses and new effects.
#pragma once

#include "GameModel/Results.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// They are slimmer and briefer than the game's toasts, as several may hang over a board in play.
/// Each stands as near its point as it may without covering what is read, nor another message, all
/// the way that it rises, and never further from its point than about a square, so that it reads
/// as its own unit's; as the board stands back or comes again, or figures move, a message in the
/// way steps aside, up to three squares off where nothing nearer is free. Where no place within
/// reach is clear of what is read, it stays where it is while new; one that has been read, or has
/// stood clear until the next unit's targets were marked around it, gives way and fades out at
/// once.
class FloatingMessages final : public Group {
public:
    /// What the messages keep clear of: what is read, and the figures, which a message covers
    /// only where it finds no other place.
    struct Taken {
        std::vector<Bounds> read;
        std::vector<Bounds> figures;
    };
    /// What the messages keep clear of, and where they may stand, in the group's units.
    struct Surroundings {
        std::function<Taken()> whatIsRead;
        std::function<Bounds()> room;
    };

    FloatingMessages();
    void keepClearOf(Surroundings surroundings) { _surroundings = std::move(surroundings); }

    void show(const ResultInfo& message, Vec2 point);

private:
    struct Shown {
        Handle<Group> plate;
        /// Its own point, above its unit, rising with it.
        Vec2 anchor;
        float length = 0;
        /// How far it has yet to rise before it has faded.
        float riseLeft = 0;
        /// Until it may look for a place again.
        int stepsUntilSearch = 0;
        /// Whether it has stood clear of what is read since it came.
        bool hasStoodClear = false;
        /// Once it has found no place clear of what is read, it is on its way out.
        bool givesWay = false;

        /// Where it stands from now until it has faded, were its centre there.
        Bounds pathAt(Vec2 centre) const;
    };

    /// Moves each message in the way to the free place within reach nearest its own point, oldest
    /// first.
    void arrange();
    void giveWay(Shown& shown);

    Surroundings _surroundings;
    std::vector<Shown> _shown;
};

} // namespace orbivane::battle
