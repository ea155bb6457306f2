/*
 * Wraps a libsndfile handle and reads its samples as floats, either whole or as spans that wrap
 * round at the end of the file.
 */
#include "Engine/Audio/SoundFile.hpp"

namespace engine {

// sf_open fills _info, so _info must stay declared before _file to be initialised first.
SoundFile::SoundFile(const std::string& fullPath)
    : _file(sf_open(fullPath.c_str(), SFM_READ, &_info), sf_close) {}

bool SoundFile::isOpen() const {
    return _file && _info.frames > 0 && _info.channels <= 2;
}

Millis SoundFile::length() const {
    return Seconds(static_cast<double>(_info.frames) / _info.samplerate);
}

std::vector<float> SoundFile::readAll() {
    std::vector<float> samples(static_cast<std::size_t>(_info.frames * channels()));
    const sf_count_t frames = sf_readf_float(_file.get(), samples.data(), _info.frames);
    samples.resize(static_cast<std::size_t>(frames * channels()));
    return samples;
}

std::vector<float> SoundFile::readLooping(Millis span) {
    const auto wanted = static_cast<sf_count_t>(Seconds(span).count() * sampleRate());
    std::vector<float> samples(static_cast<std::size_t>(wanted * channels()));
    sf_count_t got = sf_readf_float(_file.get(), samples.data(), wanted);
    // At 44100 Hz, 100 ms asks for 4410 frames; a file of 3000 gives those, rewinds and adds 1410.
    // If a read after the rewind yields nothing, the rest stays zero, which is silence.
    while (got < wanted && sf_seek(_file.get(), 0, SEEK_SET) == 0) {
        const sf_count_t more =
            sf_readf_float(_file.get(), samples.data() + got * channels(), wanted - got);
        if (more == 0)
            break;
        got += more;
    }
    return samples;
}

} // namespace engine
