#include "Engine/Render/TextureStore.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace engine {
namespace {

/// Long enough that a window closed and opened again finds its pictures still there.
constexpr Millis gracePeriod{5000};
/// While the textures on the device take more memory than this, those that no node holds go at
/// once, the longest unused first, rather than at the end of their grace: one screen's pictures
/// need not wait beside the next one's.
constexpr std::size_t unheldBudgetBytes = std::size_t(96) << 20;
/// How long a frame may spend sending pictures to the device: a little less than a frame's time
/// without a GPU, so that a frame that also draws stays short.
constexpr Millis sendingPerFrame{6};
/// Decoded pictures taken from their threads to be sent.
constexpr std::size_t mostSendingAtOnce = 2;
/// Pixels sent in one go; a band of a large picture takes about a millisecond without a GPU.
constexpr std::size_t pixelsPerBand = std::size_t{1} << 18;

GLuint createSampler(GLint minifyingFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

bool isCoverage(const Pixels& pixels) {
    return pixels.channels == 1;
}

/// What a texture takes on the device, as far as its picture tells; a canvas counts as nothing.
std::size_t bytesOf(const Texture& texture, bool hasMipmaps) {
    const int channels = texture.file.empty() ? texture.pixels.channels : 4;
    const std::size_t bytes = std::size_t(texture.width) * texture.height * channels;
    // The levels below a picture add a third of it.
    return hasMipmaps ? bytes + bytes / 3 : bytes;
}

/// One channel of the bound texture stands for all four.
void swizzleCoverage() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

/// Into the bound texture, which it sizes anew.
void upload(const Pixels& pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage(pixels) ? GL_R8 : GL_RGBA8, pixels.width,
                 pixels.height, 0, isCoverage(pixels) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    if (isCoverage(pixels))
        swizzleCoverage();
}

/// Immutable room in the bound texture for the picture and its mipmaps.
void allocate(const DecodedPicture& picture) {
    const Pixels& pixels = picture.pixels;
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(picture.mipmaps.size() + 1),
                   isCoverage(pixels) ? GL_R8 : GL_RGBA8, pixels.width, pixels.height);
    if (isCoverage(pixels))
        swizzleCoverage();
}

/// Rows `first` to `last` of a level of the bound texture.
void uploadRows(const Pixels& pixels, int level, int first, int last) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes = std::size_t(pixels.width) * pixels.channels;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, pixels.width, last - first,
                    isCoverage(pixels) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data() + rowBytes * first);
}

/// The rows of game-made pixels that changed after the revision `sent`; all where that is unknown.
std::pair<int, int> rowsChanged(const Texture& texture, int sent) {
    const auto& changes = texture.changedRows;
    if (sent < 0 || sent >= texture.revision || int(changes.size()) != texture.revision)
        return {0, texture.pixels.height};
    std::pair<int, int> rows{texture.pixels.height, 0};
    for (auto change = changes.begin() + sent; change != changes.end(); ++change)
        rows = {std::min(rows.first, change->first), std::max(rows.second, change->second)};
    return {std::max(0, rows.first), std::min(texture.pixels.height, rows.second)};
}

} // namespace

TextureStore::TextureStore()
    : _plainSampler(createSampler(GL_LINEAR)),
      _mipmapSampler(createSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    upload({1, 1, 4, {255, 255, 255, 255}});
}

TextureStore::~TextureStore() {
    dropSending([](const Sending&) { return true; });
    for (const auto& [texture, resident] : _residents)
        glDeleteTextures(1, &resident.id);
    glDeleteTextures(1, &_white);
    glDeleteSamplers(1, &_plainSampler);
    glDeleteSamplers(1, &_mipmapSampler);
}

bool TextureStore::isLoaded(const Texture& texture) const {
    const auto entry = _residents.find(&texture);
    return entry != _residents.end() && !entry->second.texture.expired() &&
           entry->second.revision == texture.revision;
}

bool TextureStore::isReady(const Texture& texture, bool withMipmaps) const {
    return isLoaded(texture) && (!withMipmaps || _residents.at(&texture).hasMipmaps);
}

std::vector<TextureStore::Missing>
TextureStore::missingFrom(const std::vector<Pass>& passes,
                          const std::vector<Missing>& known) const {
    std::vector<Missing> missing;
    forEachTexture(passes, [&](const TextureRef& texture, bool withMipmaps) {
        if (!texture || isOnDevice(*texture, withMipmaps))
            return;
        const auto same = [&](const Missing& picture) { return picture.texture == texture; };
        if (const auto found = std::ranges::find_if(missing, same); found != missing.end())
            found->withMipmaps |= withMipmaps;
        else if (std::ranges::none_of(known, same))
            missing.push_back({texture, withMipmaps});
    });
    return missing;
}

bool TextureStore::prepare(const DrawList& list, bool waitsForAll) {
    std::vector<Missing> missing = missingFrom(list.passes);
    // A picture drawn smaller than before is drawn without the mipmaps that it now wants until
    // they come, rather than hold up the frame.
    std::vector<Missing> upcoming;
    if (!waitsForAll) {
        const auto isLoadedOne = [&](const Missing& picture) { return isLoaded(*picture.texture); };
        std::ranges::copy_if(missing, std::back_inserter(upcoming), isLoadedOne);
        std::erase_if(missing, isLoadedOne);
    }
    for (Missing& picture : missingFrom(list.upcoming, missing))
        if (std::ranges::find(upcoming, picture.texture, &Missing::texture) == upcoming.end())
            upcoming.push_back(std::move(picture));
    // What an earlier frame wanted and this one does not is no longer worth the memory.
    std::vector<const Texture*> wanted;
    wanted.reserve(missing.size() + upcoming.size());
    for (const auto* pictures : {&missing, &upcoming})
        for (const Missing& picture : *pictures)
            wanted.push_back(picture.texture.get());
    _decoder.keepOnly(wanted);
    dropSending([&](const Sending& sending) {
        return std::ranges::find(wanted, sending.texture.get()) == wanted.end();
    });
    fetch(missing, waitsForAll, true);
    fetch(upcoming, false, false);

    const auto started = std::chrono::steady_clock::now();
    const auto hasTime = [&] {
        return waitsForAll || std::chrono::steady_clock::now() - started < sendingPerFrame;
    };
    while (!_sending.empty() && hasTime()) {
        if (sendBand(_sending.front())) {
            finishSending(_sending.front());
            _sending.erase(_sending.begin());
        }
    }
    return std::ranges::all_of(missing, [&](const Missing& picture) {
        return isReady(*picture.texture, picture.withMipmaps);
    });
}

void TextureStore::fetch(const std::vector<Missing>& missing, bool waitsForAll, bool isUrgent) {
    std::vector<const Missing*> fetched;
    for (const Missing& picture : missing)
        if (std::ranges::find(_sending, picture.texture, &Sending::texture) == _sending.end()) {
            _decoder.want(picture.texture, picture.withMipmaps, isUrgent);
            fetched.push_back(&picture);
        }
    for (const Missing* picture : fetched) {
        // The rest wait on their threads, which then decode no further ones, so that a screen of
        // many pictures never holds all of them in memory at once.
        if (!waitsForAll && _sending.size() >= mostSendingAtOnce)
            return;
        std::optional<DecodedPicture> decoded =
            waitsForAll ? _decoder.take(picture->texture, picture->withMipmaps)
                        : _decoder.takeIfDone(*picture->texture);
        if (!decoded)
            continue;
        _sending.push_back({picture->texture, std::move(*decoded)});
    }
}

bool TextureStore::sendBand(Sending& sending) {
    const DecodedPicture& picture = sending.picture;
    glActiveTexture(GL_TEXTURE0);
    if (sending.id == 0) {
        // All levels at once and for good, so that the device never moves them into a larger
        // texture when the picture is first drawn.
        glGenTextures(1, &sending.id);
        glBindTexture(GL_TEXTURE_2D, sending.id);
        allocate(picture);
    }
    glBindTexture(GL_TEXTURE_2D, sending.id);
    Pixels& pixels = sending.level == 0 ? sending.picture.pixels
                                        : sending.picture.mipmaps[std::size_t(sending.level) - 1];
    const int rows = std::max(1, int(pixelsPerBand / std::size_t(pixels.width)));
    const int last = std::min(pixels.height, sending.row + rows);
    uploadRows(pixels, sending.level, sending.row, last);
    sending.row = last;
    if (sending.row < pixels.height)
        return false;
    // The device has its own copy now.
    pixels.bytes = std::vector<std::uint8_t>();
    sending.row = 0;
    return ++sending.level > int(picture.mipmaps.size());
}

void TextureStore::finishSending(const Sending& sending) {
    Resident& held = resident(sending.texture);
    glDeleteTextures(1, &held.id);
    held.id = sending.id;
    held.revision = sending.texture->revision;
    held.hasMipmaps = sending.picture.hasMipmaps;
    sending.texture->isOpaque = sending.picture.isOpaque;
    sending.texture->shownBox = sending.picture.shownBox;
    sending.texture->shownParts = sending.picture.shownParts;
}

void TextureStore::dropSending(const std::function<bool(const Sending&)>& isDropped) {
    std::erase_if(_sending, [&](const Sending& sending) {
        if (!isDropped(sending))
            return false;
        glDeleteTextures(1, &sending.id);
        return true;
    });
}

TextureStore::Resident& TextureStore::resident(const TextureRef& texture) {
    Resident& resident = _residents[texture.get()];
    // An entry may be left from a texture that once had the same address.
    if (resident.texture.expired()) {
        glDeleteTextures(1, &resident.id);
        resident = {.texture = texture, .revision = texture->revision - 1};
        glGenTextures(1, &resident.id);
    }
    resident.lastUsed = _now;
    return resident;
}

void TextureStore::bind(int unit, const TextureRef& texture, bool withMipmaps) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        glBindSampler(unit, _plainSampler);
        return glBindTexture(GL_TEXTURE_2D, _white);
    }

    Resident& held = resident(texture);
    // A file's mipmaps come from its decoder, meanwhile it is drawn without.
    withMipmaps = withMipmaps && (held.hasMipmaps || texture->file.empty());
    glBindSampler(unit, withMipmaps ? _mipmapSampler : _plainSampler);
    glBindTexture(GL_TEXTURE_2D, held.id);
    // A file's pixels are there already, since `prepare` waits for them or they are not drawn.
    if (texture->file.empty() && held.revision != texture->revision) {
        const int sent = std::exchange(held.revision, texture->revision);
        held.hasMipmaps = false;
        const Pixels& pixels = texture->pixels;
        const std::array shape{pixels.width, pixels.height, pixels.channels};
        // Making room anew costs far more than filling it, and a page of glyphs changes often.
        if (!pixels.bytes.empty() && std::exchange(held.shape, shape) == shape) {
            const auto [first, last] = rowsChanged(*texture, sent);
            uploadRows(pixels, 0, first, last);
        } else if (!pixels.bytes.empty()) {
            upload(pixels);
        }
    }
    if (withMipmaps && !std::exchange(held.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::releaseUnused(Millis now) {
    _now = now;
    std::size_t bytes = 0;
    std::vector<Unheld> unheld;
    for (auto entry = _residents.begin(); entry != _residents.end();) {
        Resident& resident = entry->second;
        // The first holder is whoever made the texture; any further one is a node or a frame.
        const long holders = resident.texture.use_count();
        if (holders > 1)
            resident.lastUsed = now;
        if (holders > 0 && now - resident.lastUsed < gracePeriod) {
            const std::size_t held = bytesOf(*entry->first, resident.hasMipmaps);
            bytes += held;
            if (holders == 1)
                unheld.push_back({entry->first, resident.lastUsed, held});
            ++entry;
            continue;
        }
        glDeleteTextures(1, &resident.id);
        entry = _residents.erase(entry);
    }
    releaseOverBudget(bytes, std::move(unheld));
}

void TextureStore::releaseOverBudget(std::size_t bytes, std::vector<Unheld> unheld) {
    std::ranges::sort(unheld, {}, &Unheld::lastUsed);
    for (const Unheld& texture : unheld) {
        if (bytes <= unheldBudgetBytes)
            return;
        glDeleteTextures(1, &_residents.at(texture.key).id);
        _residents.erase(texture.key);
        bytes -= texture.bytes;
    }
}

} // namespace engine
