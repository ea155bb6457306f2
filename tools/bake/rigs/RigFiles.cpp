/*
 * Draws the pictures of a figure, packs them onto one page and describes them in an atlas. bakeRig
 * runs the steps in order: cut out each part, pack, paste, then measure the envelope. Parts,
 * places, pictures and atlas regions share one index throughout, so none of these lists may be
 * reordered alone. addRigJobs wraps this in jobs that do the work only when the cache lacks the
 * result.
 */
#include "bake/rigs/RigFiles.hpp"

#include "bake/DataFiles.hpp"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <cmath>

namespace bake {
namespace {

using engine::Bounds;

constexpr int largestPage = 4096;
/// Clear pixels round each part, so that a figure drawn small does not pick up its neighbours.
constexpr int gutter = 4;
/// How much of that is drawn with the part, for a smooth edge.
constexpr int fringe = 2;

// The group carries the livery, so that currentColor in the picture resolves to the figure's
// color.
Element partDocument(const Figure& figure, const Element& picture) {
    return figure.scope.selfContained(
        {.name = "g", .attributes = {{"color", figure.color}}, .children = {picture}});
}

float densityOf(const Figure& figure, const Element& picture) {
    return picture.has(softMark) ? figure.density * softDensityShare : figure.density;
}

Cutout drawPart(const Figure& figure, const Element& picture, const Cache& cache) {
    const Element document = partDocument(figure, picture);
    const float density = densityOf(figure, picture);
    // The density and the whole document form the key, so a change to either draws the part anew,
    // while parts that stay the same come from the cache.
    const std::string recipe = fmt::format("part {} {}", density, document.toXml());
    try {
        const Products products = cache.fetch(Cache::keyOf(recipe), [&] {
            const Cutout part = Cutout::render(document, density);
            return Products{part.bitmap.toPng(), std::to_string(part.left),
                            std::to_string(part.top)};
        });
        // Read back by position, in the order stored above: PNG, left, top.
        return {Bitmap::decode(products.at(0)), std::stoi(products.at(1)),
                std::stoi(products.at(2))};
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(fmt::format("part {}: {}", picture.get("href"), fault.what()));
    }
}

/// A place for each part, with its gutter, on a page that is about as wide as it is high.
std::vector<stbrp_rect> pack(const std::vector<Cutout>& parts) {
    std::vector<stbrp_rect> places;
    double area = 0;
    for (const Cutout& part : parts) {
        stbrp_rect& place = places.emplace_back();
        place.w = part.bitmap.width() + 2 * gutter;
        place.h = part.bitmap.height() + 2 * gutter;
        area += place.w * place.h;
    }
    // With as many nodes as the widest page has pixels, the packer need not round widths up.
    std::vector<stbrp_node> nodes(largestPage);
    // Starts at the side of a square with the same area and grows by about a sixteenth: an area of
    // 10000 tries 101, then 108, then 115. The last try is at largestPage itself, and only its
    // failure throws.
    for (int side = static_cast<int>(std::sqrt(area)) + 1;; side += side / 16 + 1) {
        side = std::min(side, largestPage);
        stbrp_context packer;
        stbrp_init_target(&packer, side, side, nodes.data(), largestPage);
        if (stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
            return places;
        if (side == largestPage)
            throw std::runtime_error("its parts do not fit one page: lower its density");
    }
}

Bitmap pageFor(const std::vector<stbrp_rect>& places) {
    // Starting at 1 gives a figure without parts a valid page. Otherwise the page shrinks to what
    // the places cover, gutters included.
    int width = 1;
    int height = 1;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    return {width, height};
}

// Turns pixels into units after adding the fringe on each side. With left 10, width 20 and density
// 2, the box runs from (10 - 2) / 2 = 4 to (10 + 20 + 2) / 2 = 16.
Bounds fringedBox(const Bitmap& part, int left, int top, float density) {
    const auto units = [&](int pixels) { return static_cast<float>(pixels) / density; };
    return {units(left - fringe), units(top - fringe), units(left + part.width() + fringe),
            units(top + part.height() + fringe)};
}

Bounds envelopeOf(const engine::RigAsset& asset) {
    // What lies between two sampled frames is covered by a margin.
    constexpr float margin = 0.1f;
    // The rest pose counts too, so a skeleton without animations still gets an envelope.
    Bounds envelope = asset.boundsOf(engine::rig::Pose(asset.skeleton)).value_or(Bounds{});
    for (const auto& animation : asset.skeleton.animations)
        envelope = envelope.united(sweepOf(asset, animation));
    return envelope.grown(margin * std::max(envelope.width(), envelope.height()));
}

} // namespace

Bounds sweepOf(const engine::RigAsset& asset, const engine::rig::Animation& animation) {
    // Steps of 2.5 percent, with both the first and the last frame among them.
    constexpr int samples = 40;
    Bounds sweep;
    for (int sample = 0; sample <= samples; ++sample) {
        const engine::rig::Pose pose(asset.skeleton, animation, float(sample) / samples);
        sweep = sweep.united(asset.boundsOf(pose).value_or(Bounds{}));
    }
    return sweep;
}

BakedRig bakeRig(const Figure& figure, const Cache& cache) {
    std::vector<Cutout> parts;
    for (const Element& picture : figure.pictures)
        parts.push_back(drawPart(figure, picture, cache));
    const std::vector<stbrp_rect> places = pack(parts);

    BakedRig rig{.asset = {.skeleton = figure.skeleton}, .page = pageFor(places)};
    engine::rig::Atlas& atlas = rig.asset.atlas;
    atlas.size = {float(rig.page.width()), float(rig.page.height())};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Cutout& part = parts[index];
        const int x = places[index].x + gutter;
        const int y = places[index].y + gutter;
        rig.page.paste(part.bitmap, x, y);
        // The first box is on the page, where density 1 keeps pixels as they are; the second is
        // where the part lies in drawing units. Both have the same fringe, so they show the same
        // area.
        atlas.regions.push_back({fringedBox(part.bitmap, x, y, 1),
                                 fringedBox(part.bitmap, part.left, part.top,
                                            densityOf(figure, figure.pictures[index]))});
    }
    // Comes last, because the bounds are measured on an asset whose regions are filled in.
    rig.asset.skeleton.envelope = envelopeOf(rig.asset);
    return rig;
}

void addRigJobs(const Figure& figure, const Cache& cache, std::vector<Job>& jobs) {
    const Element allParts{.name = "g", .children = figure.pictures};
    const std::string recipe =
        fmt::format("rig {} {} {} {}", ciphered(""), figure.density,
                    figure.skeleton.toRecord().toJson(), partDocument(figure, allParts).toXml());
    for (const std::string& target : figure.targets) {
        const std::string page = Path(target).filename().string() + "@2x.png";
        // The atlas names its page, so the page name belongs to the key. Targets in different
        // folders that end in the same file name share one cache entry.
        const std::string key = Cache::keyOf(page + recipe);
        // The figure and the cache are held by reference and must outlive the jobs. The products
        // must keep the order of the outputs below.
        const auto make = [page, &figure, &cache] {
            BakedRig rig = bakeRig(figure, cache);
            rig.asset.atlas.page = page;
            return Products{ciphered(rig.asset.skeleton.toRecord().toJson()),
                            rig.asset.atlas.toText(), rig.page.toPng()};
        };
        const std::string path = "GameResources/" + target;
        jobs.push_back({.source = figure.source,
                        .outputs = {path + ".json", path + "@2x.atlas", path + "@2x.png"},
                        .key = key,
                        .make = [key, make, &cache] { return cache.fetch(key, make); }});
    }
}

} // namespace bake
