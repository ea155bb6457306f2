#include "Engine/Render/TextureStore.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Display/DecodingAhead.hpp"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace engine {
namespace {

/// Long enough that a window closed and opened again finds its pictures still there.
constexpr Millis gracePeriod{5000};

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

/// Pictures are large and live for a moment on their way to the device. Left to itself the
/// allocator would keep the memory of the largest so far, in each thread that decoded one.
constexpr int largeAllocation = 1 << 20;

/// Decoding takes a core each; the device and the game want the others.
constexpr unsigned mostDecoders = 4;

struct Wanted {
    TextureRef texture;
    bool isMinified = false; ///< Somewhere, so that it needs its smaller levels of detail.
};

/// The pictures from files among the list's textures, each once, in the order drawn.
std::vector<Wanted> texturesFromFiles(const DrawList& list) {
    std::vector<Wanted> found;
    std::map<const Texture*, std::size_t> places;
    const auto consider = [&](const TextureRef& texture, bool isMinified) {
        if (!texture || texture->file.empty())
            return;
        const auto [place, isNew] = places.try_emplace(texture.get(), found.size());
        if (isNew)
            found.push_back({texture});
        found[place->second].isMinified |= isMinified;
    };
    for (const Pass& pass : list.passes)
        for (const Batch& batch : pass.batches) {
            consider(batch.state.texture, batch.state.isMinified);
            consider(batch.state.secondTexture, false);
            for (const MaskState& mask : batch.state.masks)
                consider(mask.texture, false);
        }
    return found;
}

/// The picture, then each smaller level of detail down to a single pixel.
std::vector<Pixels> withLevels(Pixels picture) {
    std::vector<Pixels> levels;
    levels.push_back(std::move(picture));
    while (levels.back().width > 1 || levels.back().height > 1)
        levels.push_back(levels.back().halved());
    return levels;
}

/// Into the bound texture, below the picture itself.
void uploadSmallerLevels(const std::vector<Pixels>& levels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t level = 1; level < levels.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, levels[level].width,
                     levels[level].height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     levels[level].bytes.data());
}

/// Decodes pictures on a few threads, in the order given, each as soon as a thread is free, with
/// the smaller levels of detail of those that need them: the device would make those in turn.
class SideBySide {
public:
    explicit SideBySide(std::vector<Wanted> textures)
        : _textures(std::move(textures)), _promises(_textures.size()) {
        const std::size_t threads = std::min<std::size_t>(
            {_textures.size(), mostDecoders, std::max(1u, std::thread::hardware_concurrency())});
        for (std::size_t i = 0; i < threads; ++i)
            _threads.emplace_back([this] { work(); });
    }

    /// Waits for the levels, or for the error.
    std::vector<Pixels> take(std::size_t index) { return _promises[index].get_future().get(); }

private:
    void work() {
        for (std::size_t i; (i = _next++) < _textures.size();) {
            try {
                Pixels picture = Pixels::load(_textures[i].texture->file);
                _promises[i].set_value(_textures[i].isMinified
                                           ? withLevels(std::move(picture))
                                           : std::vector<Pixels>{std::move(picture)});
            } catch (...) {
                _promises[i].set_exception(std::current_exception());
            }
        }
    }

    std::vector<Wanted> _textures;
    std::vector<std::promise<std::vector<Pixels>>> _promises;
    std::atomic<std::size_t> _next = 0;
    std::vector<std::jthread> _threads; ///< Last, so that they end before the rest goes.
};

} // namespace

TextureStore::TextureStore()
    : _plainSampler(createSampler(GL_LINEAR)),
      _mipmapSampler(createSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    mallopt(M_MMAP_THRESHOLD, largeAllocation);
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
    if (held.revision != texture->revision)
        refresh(held, *texture, [&] {
            const std::shared_ptr<DecodingAhead> ahead = texture->ahead.lock();
            texture->ahead.reset();
            return ahead ? ahead->take() : Pixels::load(texture->file);
        });
    if (withMipmaps && !std::exchange(held.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::prepare(const DrawList& list) {
    std::vector<Wanted> missing = texturesFromFiles(list);
    // What is decoded ahead is taken where it is drawn.
    std::erase_if(missing, [this](const Wanted& wanted) {
        return isCurrent(*wanted.texture) || !wanted.texture->ahead.expired();
    });
    // One alone is decoded where it is drawn.
    if (missing.size() < 2)
        return;
    SideBySide decoders(missing);
    // Each goes to the device as soon as it is ready, so that few are held at once.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const Texture& texture = *missing[i].texture;
        Resident& held = resident(missing[i].texture);
        glBindTexture(GL_TEXTURE_2D, held.id);
        std::vector<Pixels> levels;
        refresh(held, texture, [&] {
            levels = decoders.take(i);
            return std::exchange(levels.front(), {});
        });
        if (levels.size() > 1) {
            uploadSmallerLevels(levels);
            held.hasMipmaps = true;
        }
    }
}

bool TextureStore::isCurrent(const Texture& texture) const {
    const auto held = _residents.find(&texture);
    return held != _residents.end() && !held->second.texture.expired() &&
           held->second.revision == texture.revision;
}

void TextureStore::refresh(Resident& held, const Texture& texture,
                           const std::function<Pixels()>& load) {
    held.revision = texture.revision;
    held.hasMipmaps = false;
    if (texture.file.empty()) {
        if (!texture.pixels.bytes.empty())
            upload(texture.pixels);
        return;
    }
    Pixels pixels{1, 1, 4, {0, 0, 0, 0}};
    runProtected("picture", [&] { pixels = load(); });
    texture.isOpaque = pixels.isOpaque();
    upload(pixels);
}

void TextureStore::releaseUnused(Millis now) {
    _now = now;
    for (auto entry = _residents.begin(); entry != _residents.end();) {
        Resident& resident = entry->second;
        // The first holder is whoever made the texture; any further one is a node or a frame.
        const long holders = resident.texture.use_count();
        if (holders > 1)
            resident.lastUsed = now;
        if (holders > 0 && now - resident.lastUsed < gracePeriod) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &resident.id);
        entry = _residents.erase(entry);
    }
}

} // namespace engine
