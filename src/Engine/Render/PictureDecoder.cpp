#include "Engine/Render/PictureDecoder.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// Each decoded picture waits in memory until it is drawn, so only a few are decoded ahead.
constexpr unsigned mostAtOnce = 4;

unsigned decodersAtOnce() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, mostAtOnce);
}

} // namespace

PictureDecoder::PictureDecoder() {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

PictureDecoder::~PictureDecoder() {
    clear();
}

void PictureDecoder::expect(std::vector<TextureRef> pictures) {
    clear();
    _waiting.assign(pictures.begin(), pictures.end());
    startMore();
}

void PictureDecoder::startMore() {
    while (!_waiting.empty() && _running.size() < decodersAtOnce()) {
        TextureRef picture = std::move(_waiting.front());
        _waiting.pop_front();
        // The thread sees only the file's name, never the texture, which the game may change.
        std::future<Pixels> pixels = std::async(std::launch::async, [file = picture->file] {
            return Pixels::loadOnWorkerThread(file);
        });
        _running.push_back({std::move(picture), std::move(pixels)});
    }
}

Pixels PictureDecoder::take(const Texture& picture) {
    const auto job = std::ranges::find_if(
        _running, [&](const Job& candidate) { return candidate.picture.get() == &picture; });
    if (job == _running.end()) {
        std::erase_if(_waiting,
                      [&](const TextureRef& waiting) { return waiting.get() == &picture; });
        return Pixels::load(picture.file);
    }
    std::future<Pixels> pixels = std::move(job->pixels);
    _running.erase(job);
    startMore();
    return pixels.get();
}

void PictureDecoder::clear() {
    _waiting.clear();
    // Each job's future waits for its thread as it goes.
    _running.clear();
}

} // namespace engine
