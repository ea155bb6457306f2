/*
 * Turns sound and track names into platform file paths and plays them through the engine's audio,
 * subject to two stored switches. The sound switch is checked when an effect starts, while the
 * music switch only sets channel volumes, so music keeps running silently. Each track has its own
 * channel, which lets one fade out while another fades in.
 */
#include "Utils/audio.hpp"

#include "Engine/Core/Runtime.hpp"

#include <fmt/core.h>

namespace orbivane {
namespace {

constexpr float musicVolume = 0.7f;
constexpr Millis musicFadeIn = 1500ms;
constexpr Millis musicFadeOut = 1000ms;

constexpr std::string_view preferenceGroup = "app";
constexpr std::string_view soundSwitch = "is_sound_on";
constexpr std::string_view musicSwitch = "is_music_on";

// A switch that was never stored counts as on; after that only the exact text "on" does.
bool isOn(std::string_view name) {
    const Record& stored = engine::preferences().get(preferenceGroup, name);
    return stored.isNull() || stored.text() == "on";
}

void store(std::string_view name, bool on) {
    engine::preferences().set(preferenceGroup, name, on ? "on" : "off");
}

bool onAndroid() {
    return engine::Runtime::current().platform() == "android";
}

// On a platform other than Android, "battle/bang" with "mp3" becomes
// "GameResources/sounds_ios/battle/bang.mp3".
std::string soundPath(std::string_view file, std::string_view extension) {
    return fmt::format("GameResources/sounds_{}/{}.{}", onAndroid() ? "android" : "ios", file,
                       extension);
}

// Numbers start at 1 and the counts must match the shipped files: 22 + 3 + 3 + 8 gives 36 names,
// from "battle/attack_1" to "battle/walk_8".
std::vector<std::string> numberedBattleFiles() {
    const std::pair<std::string_view, int> families[] = {
        {"attack", 22}, {"damage", 3}, {"death", 3}, {"walk", 8}};
    std::vector<std::string> files;
    for (const auto& [family, count] : families)
        for (int number = 1; number <= count; ++number)
            files.push_back(fmt::format("battle/{}_{}", family, number));
    return files;
}

} // namespace

namespace sounds {

const std::vector<Sound>& allEffects() {
    // Sound holds only a view of its file name, so these strings must outlive every copy handed
    // out. The vector is static and is not changed after it is built.
    static const std::vector<std::string> numbered = numberedBattleFiles();
    static const std::vector<Sound> all = [] {
        using namespace battle;
        using namespace space;
        using namespace interface;
        std::vector<Sound> effects = {
            bang,           robAlarm,       finishBattle,    tapUnit,          hyperFlyStart,
            hyperFlyFinish, systemFlyStart, systemFlyFinish, posadkaStart,     posadkaFinish,
            probeFlyStart,  probeFlyFinish, achievement,     clickTap,         closeTap,
            dialogStart,    inapp,          jampBoxOpen,     shopDoorOpen,     updateStart,
            updateFinish,   converterStart, converterDamage, converterSuccess, runnerUseClaw};
        for (const std::string& file : numbered)
            effects.push_back({file});
        return effects;
    }();
    return all;
}

// Expects the name without its folder. An unknown name gives no sound, which playSound accepts and
// passes over in silence.
std::optional<Sound> battle::named(std::string_view name) {
    const std::string file = fmt::format("battle/{}", name);
    for (const Sound sound : allEffects())
        if (sound.file == file)
            return sound;
    return std::nullopt;
}

std::string path(Sound sound) {
    return soundPath(sound.file, onAndroid() ? "ogg" : "mp3");
}

std::string path(Track track) {
    return soundPath(track.file, "mp3");
}

} // namespace sounds

std::optional<engine::Voice> playSound(std::optional<Sound> sound) {
    if (!sound || !isSoundOn())
        return std::nullopt;
    return engine::audio().playEffect(sounds::path(*sound));
}

std::optional<engine::Voice> loopSound(const Owner& owner, Sound sound) {
    if (!isSoundOn())
        return std::nullopt;
    // Passing the owner's lifetime ties the loop to it, so a caller may drop the returned voice
    // without leaving the loop running forever.
    return engine::audio().loopEffect(sounds::path(sound), owner.lifetime());
}

void stopSound(std::optional<engine::Voice> voice, Millis fade) {
    if (voice)
        engine::audio().stop(*voice, fade);
}

void playMusic(Track track) {
    engine::Audio& audio = engine::audio();
    for (int channel = 1; channel <= engine::Audio::musicChannels; ++channel)
        if (channel != track.channel)
            audio.fadeOut(channel, musicFadeOut);
    // The test is on the channel, not the file, so it relies on no two tracks sharing a channel.
    if (audio.isPlaying(track.channel))
        return audio.fadeIn(track.channel, musicFadeIn);
    // Volumes are set before the stream starts, so that a track begun with music switched off is
    // not heard.
    defineMusic();
    audio.playStream(track.channel, sounds::path(track), musicFadeIn);
}

void stopMusic(Track track) {
    engine::audio().fadeOut(track.channel, musicFadeOut);
}

bool isSoundOn() {
    return isOn(soundSwitch);
}
bool isMusicOn() {
    return isOn(musicSwitch);
}
// Takes effect at the next playSound or loopSound; voices already running are not stopped here.
void setSoundOn(bool on) {
    store(soundSwitch, on);
}

void setMusicOn(bool on) {
    // The switch must be stored first, because defineMusic reads it back through isMusicOn.
    store(musicSwitch, on);
    defineMusic();
}

void defineMusic() {
    engine::audio().setMasterVolume(musicVolume);
    for (int channel = 1; channel <= engine::Audio::musicChannels; ++channel)
        engine::audio().setVolume(channel, isMusicOn() ? musicVolume : 0);
}

} // namespace orbivane
