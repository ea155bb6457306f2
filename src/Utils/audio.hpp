/// Every sound of the game by name, the background music, and the player's switches for both.
#pragma once

#include "Engine/Audio/Audio.hpp"
#include "Utils/Common.hpp"

#include <vector>

namespace orbivane {

/// An effect, by its file below the platform's sound folder, without the extension.
struct Sound {
    std::string_view file;
    bool operator==(const Sound&) const = default;
};

/// A piece of music with the channel that is kept for it.
struct Track {
    std::string_view file;
    int channel;
};

namespace sounds {

namespace battle {
inline constexpr Sound attack_17{"battle/attack_17"};
inline constexpr Sound damage_3{"battle/damage_3"};
inline constexpr Sound walk_6{"battle/walk_6"};
inline constexpr Sound bang{"battle/bang"};
inline constexpr Sound robAlarm{"battle/robAlarm"};
inline constexpr Sound finishBattle{"battle/finishBattle"};
inline constexpr Sound tapUnit{"battle/tapUnit"};

/// The effect that a unit's or a weapon's `soundParams` names, such as "attack_3" or "death_1".
std::optional<Sound> named(std::string_view name);
} // namespace battle

namespace space {
inline constexpr Sound hyperFlyStart{"space/hyperFlyStart"};
inline constexpr Sound hyperFlyFinish{"space/hyperFlyEnd"};
inline constexpr Sound systemFlyStart{"space/systemFlyStart"};
inline constexpr Sound systemFlyFinish{"space/systemFlyEnd"};
inline constexpr Sound posadkaStart{"space/posadkaStart"};
inline constexpr Sound posadkaFinish{"space/posadkaEnd"};
inline constexpr Sound probeFlyStart{"space/probeFlyStart"};
inline constexpr Sound probeFlyFinish{"space/probeFlyFinish"};
} // namespace space

namespace interface {
inline constexpr Sound achievement{"interface/achievement"};
inline constexpr Sound clickTap{"interface/clickTap"};
inline constexpr Sound closeTap{"interface/closeTap"};
inline constexpr Sound dialogStart{"interface/dialogStart"};
inline constexpr Sound inapp{"interface/inapp"};
inline constexpr Sound jampBoxOpen{"interface/jampBoxOpen"};
inline constexpr Sound shopDoorOpen{"interface/shopDoorOpen"};
inline constexpr Sound updateStart{"interface/updateStart"};
inline constexpr Sound updateFinish{"interface/updateFinish"};
inline constexpr Sound converterStart{"interface/converterStart"};
inline constexpr Sound converterDamage{"interface/converterDamage"};
inline constexpr Sound converterSuccess{"interface/converterSuccess"};
inline constexpr Sound runnerUseClaw{"interface/runnerUseClaw"};
} // namespace interface

namespace music {
inline constexpr Track converterMusic{"music/converterMusic", 1};
inline constexpr Track gameMusic_1{"music/gameMusic_1", 2};
inline constexpr Track gameMusic_2{"music/gameMusic_2", 3};
inline constexpr Track startBattleMusic{"music/startBattleMusic", 4};
} // namespace music

const std::vector<Sound>& allEffects();

/// The file below the resource directory, on this platform.
std::string path(Sound sound);
std::string path(Track track);

} // namespace sounds

// Effects; nothing plays, and nothing is answered, while they are switched off
std::optional<engine::Voice> playSound(std::optional<Sound> sound);
/// Repeats the effect until it is stopped or its owner ends.
std::optional<engine::Voice> loopSound(const Owner& owner, Sound sound);
void stopSound(std::optional<engine::Voice> voice, Millis fade = {});

// Music; while switched off it plays on unheard
/// Cross-fades to the track. One that already plays goes on without a restart.
void playMusic(Track track);
void stopMusic(Track track);

// The switches, kept in the preferences
bool isSoundOn();
bool isMusicOn();
void setSoundOn(bool on);
void setMusicOn(bool on);

/// Sets the volumes from the switches. Needed once at the start.
void defineMusic();

} // namespace orbivane
