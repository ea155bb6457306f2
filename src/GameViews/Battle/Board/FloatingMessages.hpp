/// The short messages that rise from the board: hits, misses and new effects.
#pragma once

#include "GameModel/Results.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// They are slimmer and briefer than the game's toasts, as several may hang over a board in play.
/// Each follows the head of its own unit as the board stands back or comes again, and stands as
/// near it as it may without covering what is read, nor another message, all the way that it
/// rises: about a square off at most, and rather where no other unit's head is nearer. Where
/// figures fill that square it lies over a body there, never a head, rather than stand across the
/// board; only where nothing within a square is clear of what is read does a new message stand up
/// to three squares off. Once placed it stays, until what is read comes under it. One that stands
/// apart from its unit draws a faint line to the unit's head, so that it still reads as that
/// unit's, and never as its neighbour's. Where no place within reach is clear of what is read, it
/// stays where it is while new; one that has been read, or has stood clear until the next unit's
/// targets were marked around it, gives way and fades out at once.
class FloatingMessages final : public Group {
public:
    /// What the messages keep clear of: what is read, and the figures, which a message covers
    /// only where it finds no other place.
    struct Taken {
        std::vector<Bounds> read;
        std::vector<Bounds> figures;
        /// Where each unit's message would start, above its head: a place nearer another unit's
        /// head than its own reads as that unit's word.
        std::vector<Vec2> heads;
    };
    /// What the messages keep clear of, and where they may stand, in the group's units.
    struct Surroundings {
        std::function<Taken()> whatIsRead;
        std::function<Bounds()> room;
    };

    FloatingMessages();
    void keepClearOf(Surroundings surroundings) { _surroundings = std::move(surroundings); }

    /// Where on the screen a message's unit has its head now; none once the unit is gone, when
    /// the message keeps to where it last saw it.
    using HeadOnScreen = std::function<std::optional<Vec2>()>;
    void show(const ResultInfo& message, HeadOnScreen head);

private:
    struct Shown {
        Handle<Group> plate;
        /// Within the plate, what it shows, which is faint while it lies on what is read.
        Handle<Group> face;
        /// From its plate to its unit's head, while it stands apart from it.
        Handle<Group> leader;
        HeadOnScreen headOnScreen;
        /// Its unit's head when last seen, in the group's units.
        Vec2 head;
        /// How far it has risen from there.
        float risen = 0;
        float length = 0;
        /// How far it has yet to rise before it has faded.
        float riseLeft = 0;
        /// Until it may look for a place again.
        int stepsUntilSearch = 0;
        /// Whether it has found its first place.
        bool isPlaced = false;
        /// Whether its path lay on what is read when last arranged.
        bool wasOnRead = false;
        /// Whether it has stood clear of what is read since it came.
        bool hasStoodClear = false;
        /// Once it has found no place clear of what is read, it is on its way out.
        bool givesWay = false;

        /// Where its plate stands, were its centre there.
        Bounds plateAt(Vec2 centre) const;
        /// Where it stands from now until it has faded, were its centre there.
        Bounds pathAt(Vec2 centre) const;
        /// Its own point, above its unit, rising with it.
        Vec2 anchor() const { return head - Vec2{0, risen}; }
    };

    /// Moves each message in the way to the free place within reach nearest its own point, oldest
    /// first.
    void arrange();
    /// What stands around a message: what is read, with the other messages, and that and the
    /// figures.
    struct Around {
        const std::vector<Bounds>& all;
        const std::vector<Bounds>& read;
        const std::vector<Vec2>& heads;
    };
    /// Moves the message if it is in the way, and answers where it stands now, or none once it
    /// gives way.
    std::optional<Bounds> place(Shown& shown, const Around& around, const Bounds& room);
    void giveWay(Shown& shown);
    /// Keeps the message beside its unit as the unit or the board moves.
    void follow(Shown& shown);
    void drawLeader(Shown& shown);

    Surroundings _surroundings;
    /// What was read around the messages when they were last arranged: their lines leave it out.
    std::vector<Bounds> _read;
    std::vector<Shown> _shown;
};

} // namespace orbivane::battle
