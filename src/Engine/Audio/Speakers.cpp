/*
 * Plays each channel through its own OpenAL source. An effect's source gets one buffer with the
 * whole decoded file, shared through _effects by the channels that play it; a stream's source gets
 * a queue of its own ten buffers, which update has to refill as they are spent. Both play and
 * stream begin with stop, which leaves the source with no buffers and no stream.
 */
#include "Engine/Audio/Speakers.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

/// While it lives, what this process writes to its standard error goes nowhere. The sound
/// libraries that look for a device write many lines each when they find none, which would
/// drown whatever the game itself has to say.
class QuietErrors {
public:
    QuietErrors() : _saved(dup(STDERR_FILENO)) {
        // Pending text must go out before the switch, or it would be lost with the libraries'
        // lines.
        std::fflush(stderr);
        if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        // What was buffered meanwhile is flushed while the descriptor still leads nowhere, so it
        // does not turn up after the switch back.
        std::fflush(stderr);
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }

private:
    int _saved;
};

void fill(ALuint buffer, const SoundFile& file, const std::vector<float>& samples) {
    const ALenum format = file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), file.sampleRate());
}

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

std::unique_ptr<Speakers> Speakers::openDefault() {
    std::unique_ptr<Speakers> speakers;
    {
        // The block ends its life before the message below, which would otherwise vanish as well.
        const QuietErrors quiet;
        speakers = open(alcOpenDevice(nullptr), nullptr);
    }
    if (!speakers)
        std::fputs("Sound is off: no sound device could be opened.\n", stderr);
    return speakers;
}

std::unique_ptr<Speakers> Speakers::openLoopback() {
    // Pairs of name and value, closed by 0. Mono floats at loopbackRate are what render counts on
    // when it sizes its vector.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 loopbackRate,
                                 0};
    return open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<Speakers> Speakers::open(ALCdevice* device, const ALCint* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Speakers>(new Speakers(device, context));
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
    for (Source& source : _sources) {
        alGenSources(1, &source.name);
        alGenBuffers(buffersPerStream, source.buffers.data());
    }
}

// OpenAL will not delete a buffer that a source still holds, so a source goes before its buffers,
// and the shared effect buffers wait until the last source is gone. The context is released before
// it is destroyed, and the device closes last.
Speakers::~Speakers() {
    for (Source& source : _sources) {
        alDeleteSources(1, &source.name);
        alDeleteBuffers(buffersPerStream, source.buffers.data());
    }
    for (const auto& effect : _effects)
        alDeleteBuffers(1, &effect.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Speakers::play(int channel, const std::string& fullPath, bool looping, float gain) {
    stop(channel);
    const ALuint name = source(channel).name;
    alSourcei(name, AL_BUFFER, static_cast<ALint>(effectBuffer(fullPath)));
    alSourcei(name, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(name, AL_GAIN, gain);
    alSourcePlay(name);
}

void Speakers::stream(int channel, const std::string& fullPath, float gain) {
    stop(channel);
    Source& target = source(channel);
    if (!target.stream.emplace(fullPath).isOpen())
        return target.stream.reset();
    for (const ALuint buffer : target.buffers)
        queueNext(target, buffer);
    // Must be off: a looping source would never report its buffers as spent. The repeat comes from
    // readLooping.
    alSourcei(target.name, AL_LOOPING, AL_FALSE);
    alSourcef(target.name, AL_GAIN, gain);
    alSourcePlay(target.name);
}

void Speakers::stop(int channel) {
    Source& target = source(channel);
    alSourceStop(target.name);
    // Takes the whole queue off the source, which OpenAL allows only once it has stopped.
    alSourcei(target.name, AL_BUFFER, AL_NONE);
    target.stream.reset();
}

void Speakers::update(int channel, float gain) {
    Source& target = source(channel);
    alSourcef(target.name, AL_GAIN, gain);
    if (!target.stream)
        return;
    // A source that has played its whole queue stops by itself, and fresh buffers alone do not
    // start it again.
    const bool starved = !isSounding(channel);
    for (int spent = query(target.name, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(target.name, 1, &buffer);
        queueNext(target, buffer);
    }
    if (starved)
        alSourcePlay(target.name);
}

bool Speakers::isSounding(int channel) const {
    const ALuint name = _sources.at(static_cast<std::size_t>(channel - 1)).name;
    return query(name, AL_SOURCE_STATE) == AL_PLAYING;
}

void Speakers::setPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

std::vector<float> Speakers::render(Millis span) {
    std::vector<float> samples(static_cast<std::size_t>(Seconds(span).count() * loopbackRate));
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

ALuint Speakers::effectBuffer(const std::string& fullPath) {
    // A file that cannot be opened stays listed as AL_NONE: it is not tried again, and playing it
    // is silent.
    const auto [known, isNew] = _effects.try_emplace(fullPath, AL_NONE);
    if (!isNew)
        return known->second;
    if (SoundFile file(fullPath); file.isOpen()) {
        alGenBuffers(1, &known->second);
        fill(known->second, file, file.readAll());
    }
    return known->second;
}

// The buffer must be off the queue, since OpenAL refuses to refill one in use, and the source must
// have its stream.
void Speakers::queueNext(Source& source, ALuint buffer) {
    fill(buffer, *source.stream, source.stream->readLooping(bufferLength));
    alSourceQueueBuffers(source.name, 1, &buffer);
}

} // namespace engine
