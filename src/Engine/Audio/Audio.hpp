/// Sound effects and streamed music on channels, with volumes and fades.
///
/// Channels keep game time whether or not anything is heard, so the game behaves the same without
/// a sound device. Paths are below the resource directory; a missing file is reported and skipped.
#pragma once

#include "Engine/Core/Lifetime.hpp"
#include "Engine/Core/Time.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Speakers;

/// One playing of an effect. Once that has ended it names nothing, whoever has its channel now.
struct Voice {
    int channel = 0;
    unsigned serial = 0;
};

class Audio {
public:
    /// Channels 1 to 4 are kept for music; effects share the rest.
    static constexpr int musicChannels = 4;
    static constexpr int channelCount = 32;

    /// Silent without speakers. `soundWanted` tells a machine whose device failed from a host that
    /// plays without sound on purpose.
    explicit Audio(std::unique_ptr<Speakers> speakers, bool soundWanted = false);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // Effects; empty when the file is missing or every channel is taken
    std::optional<Voice> playEffect(const std::string& path);
    /// Repeats until it is stopped or its owner ends.
    std::optional<Voice> loopEffect(const std::string& path, Lifetime owner);
    void stop(Voice voice, Millis fade = {});

    // Music, which loops without end
    void playStream(int channel, const std::string& path, Millis fade);
    /// Stops the channel at the end of the fade.
    void fadeOut(int channel, Millis fade);
    /// Calls off a fade-out; the sound rises from where it is.
    void fadeIn(int channel, Millis fade);

    // Any channel
    bool isPlaying(int channel) const { return !playing(channel).empty(); }
    /// The path of what plays, or an empty text.
    const std::string& playing(int channel) const { return at(channel).path; }
    /// How loud it is now: master volume, channel volume and fade together.
    float gain(int channel) const;
    void setVolume(int channel, float volume);
    void setMasterVolume(float volume) { _masterVolume = volume; }

    /// Sound was wanted, but no device could be opened.
    bool lacksDevice() const { return _soundWanted && !_speakers; }

    void step(Millis elapsed);
    /// Holds all sound while the game is out of sight.
    void setSuspended(bool suspended);

private:
    struct Channel {
        std::string path;
        unsigned serial = 0;
        float volume = 1;
        float level = 1;
        /// Change of `level` in a millisecond; negative while fading out.
        double slope = 0;
        std::optional<Millis> left;
        std::optional<Lifetime> owner;
    };

    Channel& at(int channel) { return _channels.at(static_cast<std::size_t>(channel - 1)); }
    const Channel& at(int channel) const {
        return _channels.at(static_cast<std::size_t>(channel - 1));
    }
    std::optional<Millis> lengthOf(const std::string& path);
    std::optional<Voice> startEffect(const std::string& path,
                                     const std::optional<Lifetime>& loopOwner);
    void stepChannel(int channel, Millis elapsed);
    void silence(int channel);

    std::unique_ptr<Speakers> _speakers;
    bool _soundWanted = false;
    std::array<Channel, channelCount> _channels;
    std::map<std::string, std::optional<Millis>> _lengths;
    float _masterVolume = 1;
};

/// The current runtime's.
Audio& audio();

} // namespace engine
