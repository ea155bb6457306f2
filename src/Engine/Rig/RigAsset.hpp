/// What all rigs of one figure share: its skeleton and the pictures of its parts.
#pragma once

#include "Engine/Rig/Pose.hpp"

#include <functional>
#include <memory>

namespace engine {

class Cipher;
class Files;

namespace rig {

/// One part's picture.
struct Region {
    Bounds pixels = {}; ///< On the page.
    Bounds place = {};  ///< Round the part's joint, in the units of the drawing.
};

/// One page of pictures. As text: a line with the page's name and size, then one for each region.
struct Atlas {
    std::string page = {};
    Size size = {};
    std::vector<Region> regions = {};

    /// Throws `std::runtime_error` for a text that is no atlas.
    static Atlas parse(const std::string& text);
    std::string toText() const;
};

/// One picture of a posed figure.
struct Sprite {
    const Region& region;
    Transform transform; ///< From `region.place` to the figure's coordinates.
    float alpha = 0;
    bool isAdditive = false;
};

} // namespace rig

/// Where a figure's two files are in the resource directory.
struct RigFiles {
    /// With a closing "/".
    std::string folder = {};
    std::string skeletonFile = {};
    std::string atlasFile = {};
};

struct RigAsset {
    rig::Skeleton skeleton = {};
    rig::Atlas atlas = {};
    /// Where the atlas's page is, with a closing "/".
    std::string folder = {};

    /// Reads both files from a folder of the resource directory. When one is missing or damaged
    /// it reports a missing asset and answers null. Nothing is cached here.
    static std::shared_ptr<const RigAsset> load(const std::string& folder,
                                                const std::string& skeletonFile,
                                                const std::string& atlasFile, const Cipher& cipher);

    /// What reading a figure's files gave: the asset, or else the file that is missing or damaged.
    struct Reading {
        std::shared_ptr<const RigAsset> asset = {};
        std::string faultyFile = {};
    };
    /// Reads them as `load` does but reports nothing, touching no runtime, so that it can run on
    /// any thread.
    static Reading read(const RigFiles& files, const Files& resources, const Cipher& cipher);

    /// Calls `visitor` for each picture that shows in the pose, back to front.
    void forEachSprite(const rig::Pose& pose, const rig::Skin* skin,
                       const std::function<void(const rig::Sprite&)>& visitor) const;
    /// The box round those pictures; none when nothing shows.
    std::optional<Bounds> boundsOf(const rig::Pose& pose, const rig::Skin* skin = nullptr) const;
    /// The box round the pictures that the bone carries, itself or through the bones below it.
    std::optional<Bounds> boundsOfBranch(const rig::Pose& pose, int bone,
                                         const rig::Skin* skin = nullptr) const;

private:
    /// Of the pictures of the slots on the bones that it answers yes for.
    void forEachSpriteOf(const rig::Pose& pose, const rig::Skin* skin,
                         const std::function<bool(int)>& isOfBone,
                         const std::function<void(const rig::Sprite&)>& visitor) const;
    std::optional<Bounds> boundsWhere(const rig::Pose& pose, const rig::Skin* skin,
                                      const std::function<bool(int)>& isOfBone) const;
};

} // namespace engine
