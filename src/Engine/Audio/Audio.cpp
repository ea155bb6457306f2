/*
 * Keeps the state of each channel in game time and passes the audible part on to the speakers if
 * there are any. A channel is in use while its path is set: starting a sound fills it, step moves
 * its fade and countdown along, and silence empties it. A start sets the path before it asks for
 * gain, which is 0 for a free channel.
 */
#include "Engine/Audio/Audio.hpp"

#include "Engine/Audio/SoundFile.hpp"
#include "Engine/Audio/Speakers.hpp"
#include "Engine/Core/Runtime.hpp"

#include <algorithm>

namespace engine {
namespace {

std::string fullPath(const std::string& path) {
    return files().path(Directory::resources, path);
}

} // namespace

Audio::Audio(std::unique_ptr<Speakers> speakers, bool soundWanted)
    : _speakers(std::move(speakers)), _soundWanted(soundWanted) {}

Audio::~Audio() = default;

std::optional<Voice> Audio::playEffect(const std::string& path) {
    return startEffect(path, std::nullopt);
}

std::optional<Voice> Audio::loopEffect(const std::string& path, Lifetime owner) {
    return startEffect(path, std::move(owner));
}

// Takes the first free channel after the music ones, from 5 up. The length is looked up first, so
// a missing file is reported even when no channel is free.
std::optional<Voice> Audio::startEffect(const std::string& path,
                                        const std::optional<Lifetime>& loopOwner) {
    const auto length = lengthOf(path);
    int channel = musicChannels + 1;
    while (channel <= channelCount && isPlaying(channel))
        ++channel;
    if (!length || channel > channelCount)
        return std::nullopt;

    Channel& state = at(channel);
    state.path = path;
    state.left = loopOwner ? std::nullopt : length;
    state.owner = loopOwner;
    if (_speakers)
        _speakers->play(channel, fullPath(path), loopOwner.has_value(), gain(channel));
    return Voice{channel, state.serial};
}

void Audio::stop(Voice voice, Millis fade) {
    // A default voice has channel 0, which at would reject; a serial that differs means the
    // channel has been silenced since.
    if (voice.channel > 0 && at(voice.channel).serial == voice.serial)
        fadeOut(voice.channel, fade);
}

void Audio::playStream(int channel, const std::string& path, Millis fade) {
    // The old sound ends even if the new file turns out to be missing.
    silence(channel);
    if (!lengthOf(path))
        return;
    at(channel).path = path;
    at(channel).level = 0;
    fadeIn(channel, fade);
    if (_speakers)
        _speakers->stream(channel, fullPath(path), gain(channel));
}

void Audio::fadeOut(int channel, Millis fade) {
    if (fade <= Millis::zero())
        silence(channel);
    else if (isPlaying(channel))
        at(channel).slope = -1 / fade.count();
}

void Audio::fadeIn(int channel, Millis fade) {
    const bool atOnce = fade <= Millis::zero();
    at(channel).slope = atOnce ? 0 : 1 / fade.count();
    if (atOnce)
        at(channel).level = 1;
}

float Audio::gain(int channel) const {
    return isPlaying(channel) ? _masterVolume * at(channel).volume * at(channel).level : 0;
}

void Audio::setVolume(int channel, float volume) {
    at(channel).volume = volume;
}

void Audio::step(Millis elapsed) {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (isPlaying(channel))
            stepChannel(channel, elapsed);
}

void Audio::stepChannel(int channel, Millis elapsed) {
    Channel& state = at(channel);
    state.level = std::clamp(state.level + float(state.slope * elapsed.count()), 0.0f, 1.0f);
    if (state.left)
        *state.left -= elapsed;
    // Steps come in bursts after a slow frame; an effect that still sounds is not cut for that.
    const bool ranOut = state.left && *state.left <= Millis::zero() &&
                        !(_speakers && _speakers->isSounding(channel));
    // The slope must be negative, as a stream that fades in also starts at level 0.
    const bool fadedOut = state.slope < 0 && state.level == 0;
    if (ranOut || fadedOut || (state.owner && !state.owner->alive()))
        silence(channel);
    else if (_speakers)
        _speakers->update(channel, gain(channel));
}

void Audio::setSuspended(bool suspended) {
    if (_speakers)
        _speakers->setPaused(suspended);
}

void Audio::silence(int channel) {
    Channel& state = at(channel);
    // The higher serial makes old voices stale. The channel's volume outlasts the sound, while
    // level and slope return to 1 and 0 for the next effect.
    state = {.serial = state.serial + 1, .volume = state.volume};
    if (_speakers)
        _speakers->stop(channel);
}

std::optional<Millis> Audio::lengthOf(const std::string& path) {
    const auto [known, isNew] = _lengths.try_emplace(path);
    // A missing file stays in the map as an empty length, so it is opened and reported just once.
    if (isNew) {
        if (const SoundFile file(fullPath(path)); file.isOpen())
            known->second = file.length();
        else
            diagnostics().report(Fault::missingAsset, path);
    }
    return known->second;
}

Audio& audio() {
    return Runtime::current().audio();
}

} // namespace engine
