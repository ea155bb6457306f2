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

/// What a texture takes on the device, as far as its picture tells; a canvas counts as nothing.
std::size_t bytesOf(const Texture& texture, bool hasMipmaps) {
    const int channels = texture.file.empty() ? texture.pixels.channels : 4;
    const std::size_t bytes = std::size_t(texture.width) * texture.height * channels;
    // The levels below a picture add a third of it.
    return hasMipmaps ? bytes + bytes / 3 : bytes;
}

std::size_t bytesOf(const DecodedPicture& picture) {
    std::size_t bytes = picture.pixels.bytes.size();
    for (const Pixels& level : picture.mipmaps)
        bytes += level.bytes.size();
    return bytes;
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

TextureStore::TextureStore(SharedContext rooms)
    : _rooms(rooms ? TextureRooms::start(std::move(rooms)) : nullptr),
      _plainSampler(createSampler(GL_LINEAR)),
      _mipmapSampler(createSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    sendWhole({1, 1, 4, {255, 255, 255, 255}});
}

TextureStore::~TextureStore() {
    // Its thread makes nothing more, so every texture that it made is known.
    _rooms.reset();
    dropSending([](const Sending&) { return true; });
    releaseAbandoned();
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

    send(waitsForAll);
    return std::ranges::all_of(missing, [&](const Missing& picture) {
        return isReady(*picture.texture, picture.withMipmaps);
    });
}

void TextureStore::send(bool waitsForAll) {
    releaseAbandoned();
    for (Sending& sending : _sending)
        if (sending.room && _rooms->isReady(*sending.room, waitsForAll)) {
            sending.id = sending.room->texture;
            TextureRooms::release(*sending.room, true);
            sending.room.reset();
        }
    // A band at a time, the first first.
    const auto started = std::chrono::steady_clock::now();
    const auto hasTime = [&] {
        return waitsForAll || std::chrono::steady_clock::now() - started < sendingPerFrame;
    };
    for (auto sending = _sending.begin(); sending != _sending.end() && hasTime();) {
        if (sending->room) {
            ++sending;
        } else if (sendBand(*sending)) {
            finishSending(*sending);
            sending = _sending.erase(sending);
        }
    }
}

void TextureStore::awaitPictures(Millis longest) const {
    const auto isToSend = [](const Sending& sending) { return !sending.room; };
    if (std::ranges::any_of(_sending, isToSend))
        return;
    if (_rooms && _rooms->isBusy())
        return _rooms->awaitAny(longest);
    _decoder.awaitAny(longest);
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
        Sending& sending = _sending.emplace_back(picture->texture, std::move(*decoded));
        if (_rooms && !waitsForAll && bytesOf(sending.picture) >= TextureRooms::largeBytes)
            sending.room = _rooms->make(sending.picture);
    }
}

bool TextureStore::sendBand(Sending& sending) {
    const DecodedPicture& picture = sending.picture;
    glActiveTexture(GL_TEXTURE0);
    if (sending.id == 0) {
        glGenTextures(1, &sending.id);
        glBindTexture(GL_TEXTURE_2D, sending.id);
        allocateRoom(picture.pixels.width, picture.pixels.height, picture.pixels.channels,
                     int(picture.mipmaps.size()) + 1);
    }
    glBindTexture(GL_TEXTURE_2D, sending.id);
    Pixels& pixels = sending.level == 0 ? sending.picture.pixels
                                        : sending.picture.mipmaps[std::size_t(sending.level) - 1];
    const int rows = std::max(1, int(pixelsPerBand / std::size_t(pixels.width)));
    const int last = std::min(pixels.height, sending.row + rows);
    sendRows(pixels, sending.level, sending.row, last);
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
        // Room that is still being made is let go once it is there.
        if (sending.room)
            _abandoned.push_back(sending.room);
        return true;
    });
}

void TextureStore::releaseAbandoned() {
    std::erase_if(_abandoned, [](const std::shared_ptr<Room>& room) {
        if (!room->isMade)
            return false;
        TextureRooms::release(*room, false);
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
            sendRows(pixels, 0, first, last);
        } else if (!pixels.bytes.empty()) {
            sendWhole(pixels);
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
