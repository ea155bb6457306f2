#include "Engine/Render/TextureStore.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Display/DecodingAhead.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

/// Long enough that a window closed and opened again finds its pictures still there.
constexpr Millis gracePeriod{5000};
/// While the textures on the device take more memory than this, those that no node holds go at
/// once, the longest unused first, rather than at the end of their grace: one screen's pictures
/// need not wait beside the next one's.
constexpr std::size_t unheldBudgetBytes = std::size_t(96) << 20;

GLuint createSampler(GLint minifyingFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

/// Into the bound texture.
void upload(const Pixels& pixels) {
    const bool isCoverage = pixels.channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    if (isCoverage)
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

/// What a texture takes on the device, as far as its picture tells; a canvas counts as nothing.
std::size_t bytesOf(const Texture& texture, bool hasMipmaps) {
    const int channels = texture.file.empty() ? texture.pixels.channels : 4;
    const std::size_t bytes = std::size_t(texture.width) * texture.height * channels;
    // The levels below a picture add a third of it.
    return hasMipmaps ? bytes + bytes / 3 : bytes;
}

Pixels decode(const Texture& texture, PictureDecoder& decoder) {
    Pixels pixels{1, 1, 4, {0, 0, 0, 0}};
    runProtected("picture", [&] {
        const std::shared_ptr<DecodingAhead> ahead = texture.ahead.lock();
        texture.ahead.reset();
        pixels = ahead ? ahead->take() : decoder.take(texture);
    });
    texture.isOpaque = pixels.isOpaque();
    texture.shownBox = pixels.shownBox();
    return pixels;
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

void TextureStore::prepare(const DrawList& list) {
    std::vector<TextureRef> files;
    const auto note = [&](const TextureRef& texture) {
        // What is decoded ahead is taken where it is drawn.
        if (texture && !texture->file.empty() && !isLoaded(*texture) && texture->ahead.expired() &&
            std::ranges::find(files, texture) == files.end())
            files.push_back(texture);
    };
    for (const Pass& pass : list.passes)
        for (const Batch& batch : pass.batches) {
            note(batch.state.texture);
            note(batch.state.secondTexture);
            for (const MaskState& mask : batch.state.masks)
                note(mask.texture);
        }
    // One alone is decoded where it is drawn.
    if (files.size() > 1)
        _decoder.expect(std::move(files));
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
    glBindSampler(unit, withMipmaps ? _mipmapSampler : _plainSampler);
    if (!texture)
        return glBindTexture(GL_TEXTURE_2D, _white);

    Resident& held = resident(texture);
    glBindTexture(GL_TEXTURE_2D, held.id);
    if (std::exchange(held.revision, texture->revision) != texture->revision) {
        held.hasMipmaps = false;
        if (!texture->file.empty())
            upload(decode(*texture, _decoder));
        else if (!texture->pixels.bytes.empty())
            upload(texture->pixels);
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
