/// The OpenAL side of `Audio`: one source for each of its channels, numbered from 1.
#pragma once

#include "Engine/Audio/Audio.hpp"
#include "Engine/Audio/SoundFile.hpp"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

class Speakers {
public:
    static constexpr int loopbackRate = 44100;

    /// The system's sound device; null when there is none, which it says in one line.
    static std::unique_ptr<Speakers> openDefault();
    /// A device that plays only into `render`, for tests.
    static std::unique_ptr<Speakers> openLoopback();

    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Decodes the file once and keeps it.
    void play(int channel, const std::string& fullPath, bool looping, float gain);
    /// Decodes the file as it plays, for ever.
    void stream(int channel, const std::string& fullPath, float gain);
    void stop(int channel);

    /// Sets the channel's loudness and keeps its stream fed.
    void update(int channel, float gain);
    bool isSounding(int channel) const;
    void setPaused(bool paused);

    /// The next span of a loopback device's output, in mono.
    std::vector<float> render(Millis span);

private:
    /// Together they hold a second of music, which outlasts the slowest frame.
    static constexpr int buffersPerStream = 10;
    static constexpr Millis bufferLength{100};

    struct Source {
        ALuint name = 0;
        std::optional<SoundFile> stream;
        std::array<ALuint, buffersPerStream> buffers{};
    };

    static std::unique_ptr<Speakers> open(ALCdevice* device, const ALCint* attributes);
    Speakers(ALCdevice* device, ALCcontext* context);

    Source& source(int channel) { return _sources.at(static_cast<std::size_t>(channel - 1)); }
    ALuint effectBuffer(const std::string& fullPath);
    static void queueNext(Source& source, ALuint buffer);

    ALCdevice* _device;
    ALCcontext* _context;
    std::array<Source, Audio::channelCount> _sources;
    std::map<std::string, ALuint> _effects;
};

} // namespace engine
