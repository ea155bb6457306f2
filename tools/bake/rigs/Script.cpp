/*
 * Reads the lines of a script into a Plan, where later lines override earlier ones. Line hands out
 * the words of one line, and ScriptReader tries them against its keywords; a line that starts with
 * none of them is a track of the current animation. Entries are looked up by name each time,
 * because the Plan's vectors move their contents as they change. Includes run in the middle of
 * this, on the same Plan but through a reader of their own.
 */
#include "bake/rigs/Script.hpp"

#include "Engine/Rig/Skeleton.hpp"
#include "bake/Files.hpp"
#include "bake/Report.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using engine::rig::findNamed;

/// The words of one line, up to its comment, taken one at a time.
class Line {
public:
    explicit Line(const std::string& text) : _words(words(text)) {
        // A lone "#" opens a comment; one with digits after it is a colour.
        _words.erase(std::find(_words.begin(), _words.end(), "#"), _words.end());
        // Catches "#note" at the start of a line. Further on, a word such as "#f00" is kept as a
        // value.
        if (!done() && _words[0].starts_with('#'))
            _words.clear();
    }

    bool done() const { return _next == _words.size(); }
    bool hasNumber() const { return !done() && isNumber(_words[_next]); }
    float number() { return toNumber(word()); }

    // The message quotes the line's last word, so the line must have had one; read() skips empty
    // lines for that reason.
    std::string word() {
        if (done())
            throw std::runtime_error(fmt::format("something must follow \"{}\"", _words.back()));
        return _words[_next++];
    }

    float positiveNumber() {
        const float value = number();
        if (value <= 0)
            throw std::runtime_error(fmt::format("{} must be above 0", value));
        return value;
    }

    /// Takes the next word if it is this one.
    bool takes(std::string_view keyword) {
        // A word that does not match stays in place. The chains of takes() below rely on this to
        // try one keyword after another.
        const bool found = !done() && _words[_next] == keyword;
        if (found)
            ++_next;
        return found;
    }

    /// One word of names with commas between them.
    std::vector<std::string> names() {
        // The list is a single word, so "arm,leg" gives two names, but a space after the comma
        // would end it.
        std::string list = word();
        std::replace(list.begin(), list.end(), ',', ' ');
        return words(list);
    }

    std::vector<std::string> rest() {
        std::vector<std::string> remaining;
        while (!done())
            remaining.push_back(word());
        return remaining;
    }

    [[noreturn]] void reject() {
        // Takes the next word in order to quote it. On a line that has run out, the error is the
        // one from word() instead.
        throw std::runtime_error(fmt::format("\"{}\" makes no sense here", word()));
    }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// The reference holds only until the list next grows, shrinks or is reordered.
template <typename T>
T& findOrAdd(std::vector<T>& list, const std::string& name) {
    T* found = findNamed(list, name);
    return found ? *found : list.emplace_back(T{.name = name});
}

template <typename T>
T& existing(std::vector<T>& list, const std::string& name, std::string_view kind) {
    if (T* found = findNamed(list, name))
        return *found;
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
}

template <typename T>
void eraseNamed(std::vector<T>& list, const std::string& name) {
    std::erase_if(list, [&](const T& entry) { return entry.name == name; });
}

// Gives false without taking a word when no keyword fits, so that the caller can go on trying or
// reject.
bool readPlacement(Line& line, Placement& placement) {
    if (line.takes("at")) {
        // Braces evaluate from left to right, so the first number is x; as arguments of a plain
        // call the order would be open.
        placement.position = {line.number(), line.number()};
    } else if (line.takes("turn")) {
        placement.turn = line.number();
    } else if (line.takes("size")) {
        const float width = line.number();
        // "size 12" means 12 by 12, and "size 12 8" means 12 by 8.
        placement.size = {width, line.hasNumber() ? line.number() : width};
    } else {
        return false;
    }
    return true;
}

bool readBoneOption(Line& line, BonePlan& bone) {
    if (line.takes("in"))
        bone.parent = line.word();
    else if (line.takes("twin"))
        bone.twin = line.word();
    else if (line.takes("rigid"))
        bone.isRigid = true;
    else
        return readPlacement(line, bone.placement);
    return true;
}

bool readSlotOption(Line& line, SlotPlan& slot) {
    if (line.takes("on")) {
        slot.bone = line.word();
    } else if (line.takes("draws")) {
        slot.pictures = line.names();
        // Brings back a slot that an earlier "omit" or "mark" had emptied.
        slot.isEmpty = false;
    } else if (line.takes("far")) {
        slot.cssClass = "far";
    } else if (line.takes("near")) {
        // Undoes "far", and equally a "class" from an earlier line.
        slot.cssClass.clear();
    } else if (line.takes("class")) {
        slot.cssClass = line.word();
    } else if (line.takes("color")) {
        slot.color = line.word();
    } else if (line.takes("alpha")) {
        slot.alpha = line.number();
    } else if (line.takes("hidden")) {
        slot.alpha = 0;
    } else if (line.takes("add")) {
        slot.isAdditive = true;
    } else if (line.takes("optional")) {
        slot.isOptional = true;
    } else if (line.takes("soft")) {
        slot.isSoft = true;
    } else {
        return readPlacement(line, slot.placement);
    }
    return true;
}

class ScriptReader {
public:
    ScriptReader(Plan& plan, const ScriptIncluder& include) : _plan(plan), _include(include) {}

    void read(Line line, const std::string& place) {
        _place = place;
        // The first reader that knows the keyword takes the line. A bone named like a keyword,
        // such as "scale", therefore cannot begin a track line.
        if (!line.done() && !readSetting(line) && !readAnatomy(line) && !readAnimation(line))
            readTrack(line);
        // Words left over are an error, so a misspelt option does not go unnoticed.
        if (!line.done())
            line.reject();
    }

private:
    bool readSetting(Line& line) {
        // The included file is read here and now: it overrides the lines above and is overridden
        // by those below.
        if (line.takes("plan"))
            _include("plan", line.word());
        else if (line.takes("like"))
            _include("like", line.word());
        else if (line.takes("bake"))
            _plan.targets = line.rest();
        else if (line.takes("scale"))
            _plan.scale = line.positiveNumber();
        else if (line.takes("density"))
            _plan.density = line.positiveNumber();
        else if (line.takes("skin"))
            readSkin(line);
        else
            return false;
        return true;
    }

    bool readAnatomy(Line& line) {
        // A "part" is a bone and a slot of the same name. A "mark" is a part that shows nothing,
        // and as it is emptied after its options are read, "draws" on the same line does not fill
        // it.
        if (line.takes("bone"))
            readBone(line);
        else if (line.takes("slot"))
            readSlot(line, nullptr);
        else if (line.takes("part"))
            readPart(line);
        else if (line.takes("mark"))
            readPart(line).isEmpty = true;
        else if (line.takes("reach"))
            readReach(line);
        else if (line.takes("omit"))
            omitSlots(line);
        else
            return false;
        return true;
    }

    bool readAnimation(Line& line) {
        if (line.takes("animation"))
            startAnimation(line);
        else if (line.takes("amend"))
            amendAnimation(line);
        else if (line.takes("alias"))
            readAlias(line);
        else if (line.takes("drop"))
            dropAnimations(line);
        else
            return false;
        return true;
    }

    void readSkin(Line& line) {
        SkinPlan& skin = findOrAdd(_plan.skins, line.word());
        if (line.takes("color"))
            skin.color = line.word();
    }

    BonePlan& touchBone(const std::string& name) {
        // A name seen for the first time makes a bone below "root"; a known one keeps whatever the
        // line does not mention.
        BonePlan& bone = findOrAdd(_plan.bones, name);
        bone.place = _place;
        return bone;
    }

    void readBone(Line& line) {
        BonePlan& bone = touchBone(line.word());
        while (readBoneOption(line, bone)) {
        }
    }

    // Reads the name from a copy of the line, so that readSlot can still take it from the
    // original. The bone's address stays good because readSlot adds no bones.
    SlotPlan& readPart(Line& line) { return readSlot(line, &touchBone(Line(line).word())); }

    /// With a bone, the line also describes that, and its placement is the bone's.
    SlotPlan& readSlot(Line& line, BonePlan* bone) {
        const std::string name = line.word();
        findOrAdd(_plan.slots, name).place = _place;
        // Searched for anew at each use, since moveSlot takes the slot out and puts it back
        // elsewhere; a reference kept across that would point at the wrong slot.
        const auto slot = [&]() -> SlotPlan& { return *findNamed(_plan.slots, name); };
        // A part returns to its own bone on each line unless "on" follows, while a plain slot
        // keeps the bone it was given before.
        if (bone || slot().bone.empty())
            slot().bone = name;
        // Bone options are tried first, so "at" on a part moves the bone and on a slot moves the
        // picture. Without a bone, "in", "twin" and "rigid" are rejected.
        while (!line.done()) {
            if (line.takes("behind"))
                moveSlot(name, line.word(), 0);
            else if (line.takes("over"))
                moveSlot(name, line.word(), 1);
            else if (!(bone && readBoneOption(line, *bone)) && !readSlotOption(line, slot()))
                line.reject();
        }
        // Follows the options, so that a "twin" on this line counts, as does one from an earlier
        // line.
        if (bone)
            slot().twin = bone->twin;
        return slot();
    }

    void moveSlot(const std::string& name, const std::string& neighbour, int side) {
        std::vector<SlotPlan>& slots = _plan.slots;
        SlotPlan moved = *findNamed(slots, name);
        eraseNamed(slots, name);
        // Looked up after the erase, which may have shifted the neighbour. From a, b, c, moving c
        // behind a gives c, a, b, and over a gives a, c, b. A slot cannot be its own neighbour, as
        // it is no longer in the list.
        const auto index = &existing(slots, neighbour, "slot") - slots.data();
        slots.insert(slots.begin() + index + side, std::move(moved));
    }

    void omitSlots(Line& line) {
        // The slot stays in the list, so others can still be placed behind or over it.
        for (const std::string& name : line.rest())
            existing(_plan.slots, name, "slot").isEmpty = true;
    }

    void readReach(Line& line) {
        ReachPlan& reach = findOrAdd(_plan.reaches, line.word());
        reach.place = _place;
        // "none" keeps the entry with an empty target, which overrides a reach from an included
        // plan.
        reach.target = line.takes("none") ? "" : line.word();
    }

    /// A copy of the animation that a name stands for.
    AnimationPlan resolved(const std::string& name) {
        const AnimationPlan& animation = existing(_plan.animations, name, "animation");
        // Follows aliases to the animation that has the tracks, so the copy is never an alias
        // itself.
        return animation.aliasOf.empty() ? animation : resolved(animation.aliasOf);
    }

    void define(const std::string& name, AnimationPlan animation) {
        animation.name = _animation = name;
        animation.place = _place;
        // Replaces everything the name had before but keeps its position in the list. The name
        // also becomes the one that the next track lines add to.
        findOrAdd(_plan.animations, name) = std::move(animation);
    }

    void startAnimation(Line& line) {
        const std::string name = line.word();
        const float length = line.positiveNumber();
        // The copy is made before define() replaces anything, so an animation may be built from
        // its own earlier self. Only its length is always set anew.
        AnimationPlan animation = line.takes("from") ? resolved(line.word()) : AnimationPlan{};
        animation.length = length;
        // Toggles: reversing a copy of a reversed animation makes it run forwards again.
        if (line.takes("reversed"))
            animation.isReversed = !animation.isReversed;
        define(name, std::move(animation));
    }

    void amendAnimation(Line& line) {
        const std::string name = line.word();
        // Amending an alias gives it tracks of its own. If run stands for walk, "amend run 0.5"
        // leaves walk as it was.
        AnimationPlan animation = resolved(name);
        if (line.hasNumber())
            animation.length = line.positiveNumber();
        define(name, std::move(animation));
    }

    void readAlias(Line& line) {
        const std::vector<std::string> names = line.names();
        // Resolved to the end, so together with the check below no alias can lead back to itself.
        const std::string original = resolved(line.word()).name;
        for (const std::string& name : names) {
            if (name != original)
                define(name, {.aliasOf = original});
        }
        // Track lines after this are rejected, rather than added to an alias whose own tracks are
        // not used.
        _animation.clear();
    }

    void dropAnimations(Line& line) {
        for (const std::string& name : line.rest()) {
            existing(_plan.animations, name, "animation");
            // Aliases of the dropped animation first get a full copy of it, or they would name
            // something that is gone. The loop runs over a copy of the list because define()
            // writes to the original.
            for (const AnimationPlan& other : std::vector(_plan.animations)) {
                if (other.aliasOf == name)
                    define(other.name, resolved(name));
            }
            eraseNamed(_plan.animations, name);
        }
        _animation.clear();
    }

    void readTrack(Line& line) {
        AnimationPlan* animation = findNamed(_plan.animations, _animation);
        if (!animation)
            line.reject();
        std::vector<TrackPlan>& tracks = animation->tracks;
        const std::vector<std::string> targets = line.names();
        // The new tracks are copies, so the list can change inside the loop. A target has one
        // track for each property: a later line replaces it, and "none" alone just removes it.
        for (TrackPlan track : readTracksToSet(line, tracks)) {
            for (const std::string& target : targets) {
                track.target = target;
                std::erase_if(tracks, [&](const TrackPlan& other) {
                    return other.target == target && other.property == track.property;
                });
                if (track.words != std::vector<std::string>{"none"})
                    tracks.push_back(track);
            }
        }
    }

    /// One track, or with "like" a copy of each that another bone has so far.
    std::vector<TrackPlan> readTracksToSet(Line& line, const std::vector<TrackPlan>& tracks) {
        // The property is read before the rest of the line, as initializers run in order.
        if (!line.takes("like"))
            return {{.place = _place, .property = line.word(), .words = line.rest()}};
        const std::string model = line.word();
        const std::vector<std::string> changes = line.rest();
        std::vector<TrackPlan> copies;
        for (TrackPlan track : tracks) {
            track.place = _place;
            // Changes go after the copied words: with "hand like arm lag 25", the arm's "0:0
            // 50:30" becomes "0:0 50:30 lag 25" for the hand. Later changes to the arm do not
            // follow.
            track.words.insert(track.words.end(), changes.begin(), changes.end());
            if (track.target == model)
                copies.push_back(std::move(track));
        }
        if (copies.empty())
            throw std::runtime_error(fmt::format("\"{}\" has no tracks to copy", model));
        return copies;
    }

    Plan& _plan;
    const ScriptIncluder& _include;
    std::string _place;
    std::string _animation; ///< The one that track lines add to.
};

} // namespace

void readScript(const Script& script, Plan& plan, const ScriptIncluder& include) {
    // A new reader for each script keeps the current animation apart: after an include, track
    // lines still add to the one that was open in this file.
    ScriptReader reader(plan, include);
    // Counts from where the script starts in its file, so with a first line of 12 its third line
    // is reported as 14.
    int number = script.firstLine;
    for (const std::string& text : lines(script.text)) {
        const std::string place = fmt::format("{}:{}", script.file, number++);
        locate(place, [&] { reader.read(Line(text), place); });
    }
}

} // namespace bake
