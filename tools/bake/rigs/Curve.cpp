/*
 * Turns the words of a track into keys that can be played. The words are first sorted into written
 * keys and settings, then become either eased keys or a wave, and are finally repeated as often as
 * asked. Times are written in percent but run from 0 to 1 afterwards. A key's speeds describe the
 * segment that leads into it, a rule that easing, waves and reversal all depend on.
 */
#include "bake/rigs/Curve.hpp"

#include "bake/Files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

using engine::rig::Key;
using Kind = CurveBasis::Kind;

constexpr float percent = 100;

// Speeds at the two ends of a segment, as multiples of its average slope. Thus 1 and 1 make a
// straight line, and 0 means standing still.
struct Speeds {
    float start;
    float end;
};

/// Besides these there are "smooth", which flows through the keys, and "step", which jumps.
const std::map<std::string, Speeds> easings = {
    {"linear", {1, 1}}, {"in", {0, 2}},   {"out", {2, 0}},  {"ease", {0, 0}},
    {"slam", {0, 3}},   {"snap", {3, 0}}, {"back", {5, 0}},
};

bool isEasing(const std::string& word) {
    return word == "smooth" || word == "step" || easings.contains(word);
}

// A key as it was written. The time may be missing until timeKeys has run, and an empty easing
// stands for that of the curve.
struct WrittenKey {
    std::optional<float> time = {};
    float value = 0;
    bool isAbsolute = false;
    std::string easing = {};
};

// The defaults change nothing. Setting waveHeight, even to 0, makes the curve a wave.
struct WrittenCurve {
    std::vector<WrittenKey> keys = {};
    std::string easing = "smooth";
    float lag = 0;
    float gain = 1;
    int repeats = 1;
    std::optional<float> waveHeight = {};
};

/// "[time:][=]value[/easing]"
WrittenKey readKey(std::string word) {
    WrittenKey key;
    // Easing and time are cut off first, so that an equals sign is then at the start of the word.
    // "25:=3/out" gives the time 0.25, the absolute value 3 and the easing "out".
    if (const auto slash = word.find('/'); slash != std::string::npos) {
        key.easing = word.substr(slash + 1);
        word.erase(slash);
        if (!isEasing(key.easing))
            throw std::runtime_error(fmt::format("there is no easing \"{}\"", key.easing));
    }
    if (const auto colon = word.find(':'); colon != std::string::npos) {
        key.time = toNumber(word.substr(0, colon)) / percent;
        word.erase(0, colon + 1);
    }
    key.isAbsolute = word.starts_with('=');
    key.value = toNumber(between(word, "=", ""));
    return key;
}

// Settings may stand anywhere among the keys. Repeated lags add up and repeated gains multiply, so
// "lag 10 lag 5" gives 0.15 and "times 2 times 3" gives 6, while the last easing replaces those
// before it.
WrittenCurve readWords(const std::vector<std::string>& words) {
    WrittenCurve curve;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator on, or the number would be read a second time as a key.
        const auto argument = [&] {
            if (std::next(word) == words.end())
                throw std::runtime_error(fmt::format("a number must follow \"{}\"", *word));
            return toNumber(*++word);
        };
        // An easing that stands alone applies to every segment whose key has none of its own,
        // including those written before it.
        if (isEasing(*word))
            curve.easing = *word;
        else if (*word == "lag")
            curve.lag += argument() / percent;
        else if (*word == "times")
            curve.gain *= argument();
        else if (*word == "repeat")
            curve.repeats = std::max(1, static_cast<int>(argument()));
        else if (*word == "wave")
            curve.waveHeight = argument();
        else
            curve.keys.push_back(readKey(*word));
    }
    return curve;
}

/// The written number that leaves the value at rest.
float neutral(const CurveBasis& basis) {
    return basis.kind == Kind::offset ? 0 : basis.kind == Kind::factor ? 1 : basis.rest;
}

float absoluteValue(const WrittenKey& key, float gain, const CurveBasis& basis) {
    // A value written with an equals sign is final: neither the gain nor the rest touches it.
    if (key.isAbsolute)
        return key.value;
    // The gain stretches the distance from rest, not the number itself. A factor of 1.5 with a
    // gain of 2 becomes 2, which on a rest of 3 gives 6.
    const float value = std::lerp(neutral(basis), key.value, gain);
    return basis.kind == Kind::offset   ? basis.rest + value
           : basis.kind == Kind::factor ? basis.rest * value
                                        : value;
}

/// Gives every key a time, and the track a start at rest if it has none.
void timeKeys(std::vector<WrittenKey>& keys, const CurveBasis& basis) {
    const auto isTimed = [](const WrittenKey& key) { return key.time.has_value(); };
    if (keys.empty())
        throw std::runtime_error("the track has no keys");
    if (std::none_of(keys.begin(), keys.end(), isTimed)) {
        // Pictures each get a share of the time; other values mark the borders of the shares.
        const auto shares = keys.size() - (basis.kind == Kind::index ? 0 : 1);
        // Four pictures start at 0, 0.25, 0.5 and 0.75, while four other values fall at 0, 1/3,
        // 2/3 and 1. The first key is set to 0 directly because a single value has no shares to
        // divide by.
        for (std::size_t index = 0; index < keys.size(); ++index)
            keys[index].time = index == 0 ? 0 : float(index) / float(shares);
    } else if (!std::all_of(keys.begin(), keys.end(), isTimed)) {
        throw std::runtime_error("give a time to every key of a track, or to none");
    }
    if (*keys.front().time > 0)
        keys.insert(keys.begin(), WrittenKey{.time = 0, .value = neutral(basis)});
    // Times must differ, because flowingSpeeds divides by the gap between neighbours.
    for (std::size_t index = 1; index < keys.size(); ++index) {
        if (keys[index].time <= keys[index - 1].time || keys[index].time > 1)
            throw std::runtime_error("the times of a track must rise from 0 to at most 100");
    }
}

/// The speed at which a segment meets its neighbour, so that the curve neither kinks nor
/// overshoots.
float flowingSpeed(float slope, float neighbourSlope) {
    // Both sides of a key arrive at the same real slope. Where slopes 1 and 3 meet, the first
    // segment gets 1.5 and the second 0.5, and each comes to 1.5. At a peak, a dip or a flat
    // neighbour the speed is 0.
    return slope * neighbourSlope > 0 ? 2 * neighbourSlope / (slope + neighbourSlope) : 0;
}

// The index is that of the key which ends the segment, so it starts at 1.
Speeds flowingSpeeds(const std::vector<Key>& keys, std::size_t index) {
    const std::size_t last = keys.size() - 1;
    // When the last key stands at 1 with the first key's value, the ends count as neighbours and
    // the motion runs on smoothly through the seam. Otherwise it starts and ends at rest.
    const bool isLoop = keys.back().time == 1 && keys.back().value == keys.front().value;
    const auto slopeInto = [&](std::size_t key) {
        return (keys[key].value - keys[key - 1].value) / (keys[key].time - keys[key - 1].time);
    };
    const float before = index > 1 ? slopeInto(index - 1) : isLoop ? slopeInto(last) : 0;
    const float after = index < last ? slopeInto(index + 1) : isLoop ? slopeInto(1) : 0;
    return {flowingSpeed(slopeInto(index), before), flowingSpeed(slopeInto(index), after)};
}

// Takes the curve by value because timeKeys changes its keys, possibly adding one in front. The
// points are made afterwards, so both lists share their indices.
std::vector<Key> easedKeys(WrittenCurve curve, const CurveBasis& basis) {
    timeKeys(curve.keys, basis);
    std::vector<Key> points;
    for (const WrittenKey& key : curve.keys)
        points.push_back({*key.time, absoluteValue(key, curve.gain, basis)});

    // No segment leads into the first key, so an easing written on it has no effect.
    std::vector<Key> keys = {points.front()};
    for (std::size_t index = 1; index < points.size(); ++index) {
        const std::string& own = curve.keys[index].easing;
        const std::string& easing = own.empty() ? curve.easing : own;
        const Key& point = points[index];
        // A jump takes two keys at one time, the old value and then the new. Going from 2 to 5 at
        // 0.5 gives 2 and 5, both at 0.5. Slopes are therefore taken from the points and not from
        // these keys.
        if (easing == "step" || basis.kind == Kind::index) {
            keys.push_back({point.time, points[index - 1].value});
            keys.push_back(point);
        } else {
            const Speeds speeds =
                easing == "smooth" ? flowingSpeeds(points, index) : easings.at(easing);
            keys.push_back({point.time, point.value, speeds.start, speeds.end});
        }
    }
    return keys;
}

/// One period of a sine, round the curve's one key or else round the rest.
std::vector<Key> waveKeys(const WrittenCurve& curve, const CurveBasis& basis) {
    if (curve.keys.size() > 1)
        throw std::runtime_error("a wave takes one value to swing round, and no keys");
    // Just the value of the key is used, and whether it is absolute. A time or easing on it has no
    // effect.
    const WrittenKey middle =
        curve.keys.empty() ? WrittenKey{.value = neutral(basis)} : curve.keys[0];
    const auto at = [&](float swing) {
        WrittenKey key = middle;
        // Added before the basis is applied, so the height is in the written units. A height of
        // 0.1 on a factor resting at 2 swings between 2.2 and 1.8.
        key.value += swing * *curve.waveHeight;
        return absoluteValue(key, curve.gain, basis);
    };
    // A sine is steepest where it crosses the middle. There its slope is 2 pi per period, against
    // an average of 4 over the quarter, which makes pi / 2.
    constexpr float steepest = engine::pi / 2;
    return {{0, at(0)},
            {0.25f, at(1), steepest, 0},
            {0.5f, at(0), 0, steepest},
            {0.75f, at(-1), steepest, 0},
            {1, at(0), 0, steepest}};
}

std::vector<Key> repeated(std::vector<Key> once, int repeats) {
    // A curve that ends early holds its last value to the end of its round. Without this key it
    // would glide towards the start of the next one.
    if (repeats > 1 && once.back().time < 1)
        once.push_back({1, once.back().value});
    std::vector<Key> keys;
    for (int round = 0; round < repeats; ++round) {
        for (Key key : once) {
            // In the second of two rounds, a key at 0.5 lands at 0.75. The end of one round and
            // the start of the next share a time, so differing values there make a jump.
            key.time = (float(round) + key.time) / float(repeats);
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace

// The lag is passed on as written, not shortened by the repeats.
engine::rig::Track readCurve(const std::vector<std::string>& words, const CurveBasis& basis) {
    const WrittenCurve curve = readWords(words);
    return {.lag = curve.lag,
            .keys = repeated(curve.waveHeight ? waveKeys(curve, basis) : easedKeys(curve, basis),
                             curve.repeats)};
}

// Plays the track backwards in place, so a key at 0.25 moves to 0.75.
void reverse(engine::rig::Track& track) {
    std::vector<Key> keys;
    // The key that follows in the original order. Its speeds belong to the segment between the two
    // keys, which now leads into the earlier one, so they are taken from it and swapped. The first
    // key made has no such segment and gets the defaults.
    Key later;
    for (auto key = track.keys.rbegin(); key != track.keys.rend(); later = *key++)
        keys.push_back({1 - key->time, key->value, later.endSpeed, later.startSpeed});
    track.keys = std::move(keys);
    track.lag = -track.lag;
}

} // namespace bake
