/// The short messages that pop up on the board: hits, misses and new effects.
#pragma once

#include "GameModel/Results.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// They are slimmer and briefer than the game's toasts, as several may hang over a board in play.
/// Each follows the head of its own unit as the board stands back or comes again, and stands as
/// near it as it may without covering what is read, nor another message: about a square off at
/// most, and where no other unit's head is nearer, nor its line to its own head crosses another's.
/// It stands still while it shows, since on a full board a message that rose would need a gap a
/// rise taller between two rows of heads. Where figures fill that square it lies over a body there,
/// its own unit's first, never a head nor a face, rather than stand across the board; only where
/// nothing within a square is clear of what is read does one not yet read stand up to a square and
/// a half off. Once placed it stays, until what is read comes under it. One
/// that stands apart from its unit, or nearer another's head than its own, draws a faint line to
/// its unit's head, so that it still reads as that unit's. Where no place within reach is clear of
/// what is read, it stays where it is while new; one that has been read, or has stood clear until
/// the next unit's targets were marked around it, gives way and fades out at once.
class FloatingMessages final : public Group {
public:
    /// Whose a message is: each unit's is its own.
    using Speaker = const void*;
    /// A figure's body, which a message covers only where it finds no other place.
    struct Body {
        Bounds box;
        /// None for an obstacle or a container.
        Speaker speaker = nullptr;
    };
    /// Where a unit's message would start, above its head: a place nearer another unit's than its
    /// own reads as that unit's word.
    struct Head {
        Vec2 point;
        /// The head itself, which no message's line crosses but its own.
        std::optional<Bounds> box;
        Speaker speaker = nullptr;
    };
    /// What the messages keep clear of: what is read, and the figures, which a message covers
    /// only where it finds no other place.
    struct Taken {
        std::vector<Bounds> read;
        std::vector<Body> figures;
        std::vector<Head> heads;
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
    void show(const ResultInfo& message, Speaker speaker, HeadOnScreen head);

private:
    struct Shown {
        Handle<Group> plate;
        /// Within the plate, what it shows, which is faint while it lies on what is read.
        Handle<Group> face;
        /// From its plate to its unit's head, while it stands apart from it.
        Handle<Group> leader;
        Speaker speaker = nullptr;
        HeadOnScreen headOnScreen;
        /// Its unit's head when last seen, in the group's units.
        Vec2 head;
        float length = 0;
        /// How many steps it has been in sight.
        int stepsShown = 0;
        /// Until it may look for a place again.
        int stepsUntilSearch = 0;
        /// Whether it has found its first place.
        bool isPlaced = false;
        /// Whether it lay on what is read when last arranged.
        bool wasOnRead = false;
        /// Whether it has stood clear of what is read since it came.
        bool hasStoodClear = false;
        /// Once it has found no place clear of what is read, it is on its way out.
        bool givesWay = false;

        /// Where its plate stands, were its centre there.
        Bounds plateAt(Vec2 centre) const;
    };

    /// Moves each message in the way to the free place within reach that reads best as its own
    /// unit's, oldest first.
    void arrange();
    /// What stands around a message: what is read, with the other messages, the figures and the
    /// heads.
    struct Around {
        const std::vector<Bounds>& read;
        const std::vector<Body>& figures;
        const std::vector<Head>& heads;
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
    /// The heads when they were last arranged: a message nearer another's than its own draws its
    /// line.
    std::vector<Head> _heads;
    std::vector<Shown> _shown;
};

} // namespace orbivane::battle
