/// An MP3, Ogg Vorbis or WAV file of one or two channels, decoded piece by piece.
#pragma once

#include "Engine/Core/Time.hpp"

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundFile {
public:
    explicit SoundFile(const std::string& fullPath);

    bool isOpen() const;
    int channels() const { return _info.channels; }
    int sampleRate() const { return _info.samplerate; }
    Millis length() const;

    /// The interleaved samples of the whole file.
    std::vector<float> readAll();
    /// The samples of the next span, going on from the start when the file ends.
    std::vector<float> readLooping(Millis span);

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

} // namespace engine
