#include "Engine/Render/PictureDecoder.hpp"

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Display/DecodingAhead.hpp"
#include "Engine/Render/Mipmaps.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// Each decoded picture waits in memory until it is taken, so only a few are decoded at once.
constexpr unsigned mostAtOnce = 4;

unsigned decodersAtOnce() {
    // Asking the system reads a file each time.
    static const unsigned decoders =
        std::clamp(std::thread::hardware_concurrency(), 1U, mostAtOnce);
    return decoders;
}

template <class Future>
bool isReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// What a thread does for a picture. It sees only the file's name or the decoding under way,
/// never the texture, which the game may change meanwhile.
std::function<Pixels()> sourceOf(const Texture& picture) {
    if (std::shared_ptr<DecodingAhead> ahead = picture.ahead.lock()) {
        picture.ahead.reset();
        return [ahead = std::move(ahead)] { return ahead->take(); };
    }
    return [file = picture.file] { return Pixels::loadOnWorkerThread(file); };
}

/// The parts of a picture that show, where filling only them spares many transparent pixels.
std::vector<Bounds> partsWorthFilling(const DecodedPicture& decoded) {
    // In pixels of the picture; smaller cells fit closer, but add triangles, and a software
    // renderer fills the pixels along each edge twice.
    constexpr int cell = 32;
    // Below this share, filling the shown box costs little more than filling its parts.
    constexpr float smallestSpared = 0.3f;
    constexpr float leastArea = 256 * 256;
    const Bounds& box = decoded.shownBox;
    if (decoded.isOpaque || box.width() * box.height() < leastArea)
        return {};
    std::vector<Bounds> parts = decoded.pixels.shownParts(cell);
    float area = 0;
    for (const Bounds& part : parts)
        area += part.width() * part.height();
    if (area > (1 - smallestSpared) * box.width() * box.height())
        return {};
    return parts;
}

DecodedPicture decode(const std::function<Pixels()>& source, bool withMipmaps) {
    DecodedPicture decoded{source()};
    decoded.isOpaque = decoded.pixels.isOpaque();
    decoded.shownBox = decoded.pixels.shownBox();
    decoded.shownParts = partsWorthFilling(decoded);
    if (withMipmaps)
        decoded.mipmaps = mipmapLevels(decoded.pixels);
    decoded.hasMipmaps = withMipmaps;
    return decoded;
}

/// A file that cannot be decoded is reported where it is taken.
DecodedPicture takeReported(std::future<DecodedPicture> result) {
    // One pixel has no smaller levels, so it is ready however it is drawn, and is not asked for
    // again in every frame.
    DecodedPicture decoded{{1, 1, 4, {0, 0, 0, 0}}};
    decoded.hasMipmaps = true;
    runProtected("picture", [&] { decoded = result.get(); });
    return decoded;
}

} // namespace

PictureDecoder::PictureDecoder() {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::Job::isDone() const {
    return isStarted() && isReady(result);
}

std::deque<PictureDecoder::Job>::iterator PictureDecoder::find(const Texture& picture) {
    return std::ranges::find_if(_jobs,
                                [&](const Job& job) { return job.picture.get() == &picture; });
}

void PictureDecoder::want(const TextureRef& picture, bool withMipmaps, bool urgent) {
    if (const auto job = find(*picture); job != _jobs.end()) {
        // Not started yet, it can still be asked for more.
        job->withMipmaps |= withMipmaps && !job->isStarted();
        job->isUrgent |= urgent;
    } else {
        _jobs.push_back({picture, withMipmaps, urgent});
    }
    startMore();
}

void PictureDecoder::startMore() {
    std::erase_if(_abandoned, [](const auto& result) { return isReady(result); });
    // A picture that is done holds its memory until it is taken, so it counts as under way.
    auto running = std::size_t(std::ranges::count_if(_jobs, &Job::isStarted));
    running += _abandoned.size();
    for (Job& job : _jobs) {
        if (job.isStarted() || (running >= decodersAtOnce() && !job.isUrgent))
            continue;
        job.result =
            std::async(std::launch::async, decode, sourceOf(*job.picture), job.withMipmaps);
        ++running;
    }
}

std::optional<DecodedPicture> PictureDecoder::takeIfDone(const Texture& picture) {
    const auto job = find(picture);
    if (job == _jobs.end() || !job->isDone())
        return std::nullopt;
    std::future<DecodedPicture> result = std::move(job->result);
    _jobs.erase(job);
    startMore();
    return takeReported(std::move(result));
}

DecodedPicture PictureDecoder::take(const TextureRef& picture, bool withMipmaps) {
    want(picture, withMipmaps);
    const auto job = find(*picture);
    if (!job->isStarted())
        job->result = std::async(std::launch::async, decode, sourceOf(*picture), withMipmaps);
    std::future<DecodedPicture> result = std::move(job->result);
    _jobs.erase(job);
    startMore();
    DecodedPicture decoded = takeReported(std::move(result));
    // Only a picture first drawn at its size and then below it is short of them here.
    if (withMipmaps && !decoded.hasMipmaps) {
        decoded.mipmaps = mipmapLevels(decoded.pixels);
        decoded.hasMipmaps = true;
    }
    return decoded;
}

void PictureDecoder::awaitAny(Millis longest) const {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    const auto first = std::ranges::find_if(
        _jobs, [](const Job& job) { return job.isStarted() && !job.isDone(); });
    if (first != _jobs.end())
        first->result.wait_until(deadline);
}

void PictureDecoder::keepOnly(const std::vector<const Texture*>& pictures) {
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        if (std::ranges::find(pictures, job->picture.get()) != pictures.end()) {
            ++job;
            continue;
        }
        if (job->isStarted())
            _abandoned.push_back(std::move(job->result));
        job = _jobs.erase(job);
    }
    startMore();
}

} // namespace engine
