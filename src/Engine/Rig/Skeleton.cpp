/*
 * Converts a skeleton to and from a Record, and works out a track's value at a moment. The write
 * and read helpers come in pairs, and lists of numbers are matched by position alone, so both
 * sides must change together. Bone, slot and reach indices are checked against the lists already
 * read, and a misfit throws through `require`; region numbers are left to `RigAsset::read`, which
 * has the atlas.
 */
#include "Engine/Rig/Skeleton.hpp"

#include "Engine/Core/Record.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::rig {
namespace {

constexpr std::size_t numbersPerKey = 4;

/// Three decimals are finer than any screen, and keep the files short.
void pushNumbers(Record& list, std::initializer_list<float> values) {
    // 1.23456 becomes 1.235. The division is done in double, so that 0.1f gives the double nearest
    // to 0.1 and not 0.10000000149.
    for (const float value : values)
        list.push(std::round(static_cast<double>(value) * 1000) / 1000);
}

Record numbers(std::initializer_list<float> values) {
    Record list = Record::list();
    pushNumbers(list, values);
    return list;
}

template <typename T, typename Write>
Record writeAll(const std::vector<T>& entries, Write write) {
    Record list = Record::list();
    for (const T& entry : entries)
        list.push(write(entry));
    return list;
}

Record indices(const std::vector<int>& values) {
    return writeAll(values, [](int value) { return value; });
}

Record writeBone(const Bone& bone) {
    const BonePose& rest = bone.rest;
    return Record::map(
        {{"name", bone.name},
         {"parent", bone.parent},
         {"rigid", bone.isRigid},
         {"rest", numbers({rest.x, rest.y, rest.rotation, rest.xScale, rest.yScale})}});
}

Record writeSlot(const Slot& slot) {
    const Transform& t = slot.placement;
    return Record::map({{"name", slot.name},
                        {"bone", slot.bone},
                        {"pictures", indices(slot.pictures)},
                        {"placement", numbers({t.a, t.b, t.c, t.d, t.tx, t.ty})},
                        {"alpha", slot.alpha},
                        {"additive", slot.isAdditive}});
}

// Keys go into one flat list, so two keys make eight entries, which `readTrack` cuts up again. The
// property is stored as its number: a new order of the enum would change what files already
// written mean.
Record writeTrack(const Track& track) {
    Record keys = Record::list();
    for (const Key& key : track.keys)
        pushNumbers(keys, {key.time, key.value, key.startSpeed, key.endSpeed});
    return Record::list({static_cast<int>(track.property), track.target, track.lag, keys});
}

Record writeAnimation(const Animation& animation) {
    return Record::map({{"name", animation.name},
                        {"length", animation.length},
                        {"tracks", writeAll(animation.tracks, writeTrack)}});
}

void require(bool condition) {
    if (!condition)
        throw std::runtime_error("damaged skeleton");
}

float number(const Record& record) {
    require(record.isNumber());
    return static_cast<float>(record.numberOr(0));
}

int indexBelow(const Record& record, std::size_t count) {
    const int index = record.integerOr(-1);
    require(index >= 0 && static_cast<std::size_t>(index) < count);
    return index;
}

std::vector<int> readIndices(const Record& list) {
    std::vector<int> values;
    for (const Record& value : list.elements())
        values.push_back(value.integerOr(0));
    return values;
}

// `earlierBones` is the count read so far, so the fourth bone may name 0 to 2 as its parent, not
// itself or a later one. The first bone becomes the root whatever its record says.
Bone readBone(const Record& record, std::size_t earlierBones) {
    const auto rest = [&](std::size_t index) { return number(record["rest"].at(index)); };
    return {.name = record["name"].textOr(""),
            .parent = earlierBones == 0 ? -1 : indexBelow(record["parent"], earlierBones),
            .rest = {rest(0), rest(1), rest(2), rest(3), rest(4)},
            .isRigid = record["rigid"].isTrue()};
}

Slot readSlot(const Record& record, std::size_t bones) {
    const auto at = [&](std::size_t index) { return number(record["placement"].at(index)); };
    return {.name = record["name"].textOr(""),
            .bone = indexBelow(record["bone"], bones),
            .pictures = readIndices(record["pictures"]),
            .placement = {at(0), at(1), at(2), at(3), at(4), at(5)},
            .alpha = number(record["alpha"]),
            .isAdditive = record["additive"].isTrue()};
}

Reach readReach(const Record& record, const std::vector<Bone>& bones) {
    const Reach reach{indexBelow(record.at(0), bones.size()),
                      indexBelow(record.at(1), bones.size())};
    // Both bones that bend must exist, and neither may be the root. In a chain 0, 1, 2, 3 an `end`
    // of 3 passes and bends 2 and 1; an `end` of 2 fails, as it would bend the root.
    const int lower = bones[reach.end].parent;
    require(lower > 0 && bones[lower].parent > 0);
    return reach;
}

Track readTrack(const Record& record, const Skeleton& skeleton) {
    const auto property = Property(indexBelow(record.at(0), std::size_t(Property::hold) + 1));
    // Leans on the order of the enum: what stands between `alpha` and `hold` belongs to a slot.
    const std::size_t targets = property == Property::hold   ? skeleton.reaches.size()
                                : property > Property::alpha ? skeleton.slots.size()
                                                             : skeleton.bones.size();
    Track track{property, indexBelow(record.at(1), targets), number(record.at(2))};
    const Record& keys = record.at(3);
    // `valueAt` reads a key whatever the progress, so a track needs at least one.
    require(!keys.empty());
    for (std::size_t first = 0; first < keys.size(); first += numbersPerKey) {
        const auto at = [&](std::size_t index) { return number(keys.at(first + index)); };
        track.keys.push_back({at(0), at(1), at(2), at(3)});
    }
    return track;
}

Animation readAnimation(const Record& record, const Skeleton& skeleton) {
    Animation animation{record["name"].textOr(""), number(record["length"])};
    require(animation.length > 0);
    for (const Record& track : record["tracks"].elements())
        animation.tracks.push_back(readTrack(track, skeleton));
    return animation;
}

} // namespace

float& BonePose::operator[](Property property) {
    // In the order of `Property`; `slotAlpha` and those after it lie past the end, and `at` throws
    // for them.
    static constexpr std::array members = {&BonePose::x,        &BonePose::y,
                                           &BonePose::rotation, &BonePose::xScale,
                                           &BonePose::yScale,   &BonePose::alpha};
    return this->*members.at(static_cast<std::size_t>(property));
}

float Track::valueAt(float progress) const {
    // Wraps into the loop: progress 0.1 with lag 0.25 becomes 0.85. A track without lag is left
    // alone, since wrapping would turn 1 into 0 and show the first frame in place of the last.
    if (lag != 0)
        progress -= lag + std::floor(progress - lag);
    // Needs the keys in rising order of time. `to` is the first key later than `progress` and
    // `from` is not later, so the division below never meets a span of zero, even where two keys
    // share a time.
    const auto to = std::upper_bound(keys.begin(), keys.end(), progress,
                                     [](float time, const Key& key) { return time < key.time; });
    if (to == keys.begin())
        return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end())
        return from.value;
    const float t = (progress - from.time) / (to->time - from.time);
    const float u = 1 - t;
    // At t = 0.25, speeds 0 and 0 give 0.15625; speeds 1 and 1 add 0.09375, which makes 0.25, the
    // straight line. From 10 to 20 that is 11.5625 against 12.5. Between equal values the track
    // stays flat whatever the speeds.
    const float eased = t * t * (3 - 2 * t) + t * u * (u * to->startSpeed - t * to->endSpeed);
    return from.value + (to->value - from.value) * eased;
}

Record Skeleton::toRecord() const {
    const auto writeReach = [](const Reach& reach) { return indices({reach.end, reach.target}); };
    const auto writeSkin = [](const Skin& skin) {
        return Record::map({{"name", skin.name}, {"regions", indices(skin.regions)}});
    };
    return Record::map(
        {{"scale", scale},
         {"envelope", numbers({envelope.left, envelope.top, envelope.right, envelope.bottom})},
         {"bones", writeAll(bones, writeBone)},
         {"slots", writeAll(slots, writeSlot)},
         {"reaches", writeAll(reaches, writeReach)},
         {"skins", writeAll(skins, writeSkin)},
         {"animations", writeAll(animations, writeAnimation)}});
}

Skeleton Skeleton::fromRecord(const Record& record) {
    const auto edge = [&](std::size_t index) { return number(record["envelope"].at(index)); };
    Skeleton skeleton{.scale = number(record["scale"]),
                      .envelope = {edge(0), edge(1), edge(2), edge(3)}};
    // Bones come first, because slots and reaches are checked against them; animations come last,
    // because their tracks may point at any of the three.
    for (const Record& bone : record["bones"].elements())
        skeleton.bones.push_back(readBone(bone, skeleton.bones.size()));
    for (const Record& slot : record["slots"].elements())
        skeleton.slots.push_back(readSlot(slot, skeleton.bones.size()));
    for (const Record& reach : record["reaches"].elements())
        skeleton.reaches.push_back(readReach(reach, skeleton.bones));
    for (const Record& skin : record["skins"].elements())
        skeleton.skins.push_back({skin["name"].textOr(""), readIndices(skin["regions"])});
    for (const Record& animation : record["animations"].elements())
        skeleton.animations.push_back(readAnimation(animation, skeleton));
    return skeleton;
}

} // namespace engine::rig
