/*
 * Turns a figure's two files into a RigAsset and finds the pictures that a pose shows. `read`
 * works only with what it is handed and puts a failure into its answer; `load` wraps it for the
 * current runtime and reports that failure. Sprites and boxes both come through `forEachSpriteOf`,
 * which walks the slots in order and swaps regions by skin; the box methods differ in the bones
 * that they let through.
 */
#include "Engine/Rig/RigAsset.hpp"

#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Record.hpp"
#include "Engine/Core/Runtime.hpp"

#include <fmt/format.h>

#include <sstream>

namespace engine {
namespace rig {
namespace {

std::istream& operator>>(std::istream& stream, Bounds& box) {
    return stream >> box.left >> box.top >> box.right >> box.bottom;
}

std::string boxText(const Bounds& box) {
    return fmt::format("{:g} {:g} {:g} {:g}", box.left, box.top, box.right, box.bottom);
}

} // namespace

Atlas Atlas::parse(const std::string& text) {
    std::istringstream stream(text);
    Atlas atlas;
    // The page's name is read up to the first blank, so it must hold none: a second word would be
    // taken for the width.
    if (!(stream >> atlas.page >> atlas.size.width >> atlas.size.height))
        throw std::runtime_error("damaged atlas");
    // Ends at the first region whose eight numbers cannot all be read. A text cut short thus gives
    // fewer regions instead of throwing, and `requireRegions` refuses it if the skeleton needs one
    // that is lost.
    for (Region region; stream >> region.pixels >> region.place;)
        atlas.regions.push_back(region);
    return atlas;
}

std::string Atlas::toText() const {
    std::string text = fmt::format("{} {} {}\n", page, size.width, size.height);
    for (const Region& region : regions)
        text += fmt::format("{}  {}\n", boxText(region.pixels), boxText(region.place));
    return text;
}

} // namespace rig

namespace {

// With three regions, 0 to 2 pass and -1 or 3 throws. `forEachSpriteOf` indexes the atlas without
// a check of its own and relies on this one.
void requireRegions(const std::vector<int>& regions, const rig::Atlas& atlas) {
    for (const int region : regions) {
        if (region < 0 || region >= std::ssize(atlas.regions))
            throw std::runtime_error("the atlas does not fit the skeleton");
    }
}

std::string readResource(const Files& resources, const std::string& path) {
    auto text = resources.read(Directory::resources, path);
    if (!text)
        throw std::runtime_error("no such file");
    return std::move(*text);
}

} // namespace

RigAsset::Reading RigAsset::read(const RigFiles& files, const Files& resources,
                                 const Cipher& cipher) {
    auto asset = std::make_shared<RigAsset>();
    asset->folder = files.folder;
    // Follows the file in hand, so that the catch below can name it. A skeleton whose regions lie
    // outside the atlas is put down to the atlas file.
    std::string path = files.folder + files.skeletonFile;
    try {
        const auto record =
            Record::parse(cipher.decrypt(readResource(resources, path)).value_or(""));
        asset->skeleton = rig::Skeleton::fromRecord(record ? *record : Record());
        path = files.folder + files.atlasFile;
        asset->atlas = rig::Atlas::parse(readResource(resources, path));
        for (const rig::Slot& slot : asset->skeleton.slots)
            requireRegions(slot.pictures, asset->atlas);
        for (const rig::Skin& skin : asset->skeleton.skins)
            requireRegions(skin.regions, asset->atlas);
    } catch (const std::runtime_error&) {
        return {.faultyFile = path};
    }
    return {.asset = std::move(asset)};
}

std::shared_ptr<const RigAsset> RigAsset::load(const std::string& folder,
                                               const std::string& skeletonFile,
                                               const std::string& atlasFile, const Cipher& cipher) {
    Reading reading = read({folder, skeletonFile, atlasFile}, files(), cipher);
    if (!reading.asset)
        diagnostics().report(Fault::missingAsset, std::move(reading.faultyFile));
    return std::move(reading.asset);
}

void RigAsset::forEachSprite(const rig::Pose& pose, const rig::Skin* skin,
                             const std::function<void(const rig::Sprite&)>& visitor) const {
    forEachSpriteOf(
        pose, skin, [](int) { return true; }, visitor);
}

void RigAsset::forEachSpriteOf(const rig::Pose& pose, const rig::Skin* skin,
                               const std::function<bool(int)>& isOfBone,
                               const std::function<void(const rig::Sprite&)>& visitor) const {
    for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
        if (!isOfBone(skeleton.slots[slot].bone))
            continue;
        // `plain` counts in the regions of the plain skin: if it is 4 and the skin's `regions[4]`
        // is 9, region 9 is drawn with the slot's own transform and alpha. The sprite refers to a
        // region inside this asset and must not outlive it.
        if (const auto plain = pose.slotRegion(slot)) {
            visitor({atlas.regions[skin ? skin->regions.at(*plain) : *plain],
                     pose.slotTransform(slot), pose.slotAlpha(slot),
                     skeleton.slots[slot].isAdditive});
        }
    }
}

std::optional<Bounds> RigAsset::boundsOf(const rig::Pose& pose, const rig::Skin* skin) const {
    return boundsWhere(pose, skin, [](int) { return true; });
}

std::optional<Bounds> RigAsset::boundsOfBranch(const rig::Pose& pose, int bone,
                                               const rig::Skin* skin) const {
    // A parent always comes before its children, so one pass finds the whole branch.
    std::vector<bool> isInBranch(skeleton.bones.size());
    // With parents -1, 0, 1, 0 and bone 1, the flags come out false, true, true, false. A `bone`
    // outside the list marks nothing, and the answer is none.
    for (int each = 0; each < std::ssize(skeleton.bones); ++each) {
        const int parent = skeleton.bones[each].parent;
        isInBranch[each] = each == bone || (parent >= 0 && isInBranch[parent]);
    }
    return boundsWhere(pose, skin, [&](int of) { return of >= 0 && isInBranch[of]; });
}

std::optional<Bounds> RigAsset::boundsWhere(const rig::Pose& pose, const rig::Skin* skin,
                                            const std::function<bool(int)>& isOfBone) const {
    std::optional<Bounds> whole;
    forEachSpriteOf(pose, skin, isOfBone, [&](const rig::Sprite& sprite) {
        const Bounds box = sprite.transform.apply(sprite.region.place);
        whole = whole ? whole->united(box) : box;
    });
    return whole;
}

} // namespace engine
