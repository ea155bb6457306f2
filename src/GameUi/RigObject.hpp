/// An animated figure built from its description: a unit, a ship, a present or a battle effect.
#pragma once

#include "BusinessLayer/RigData.hpp"
#include "Engine/Rig/Rig.hpp"
#include "Engine/Rig/RigsAhead.hpp"
#include "Utils/ui/Parent.hpp"

#include <map>

namespace orbivane::gameui {

/// It plays from the start and ends with its group. Slots, bones and cross-fades are the `Rig`'s.
class RigObject : public engine::Rig {
public:
    explicit RigObject(const RigData& data);

    const RigData& rigData() const { return _data; }

    /// Starts an animation at the figure's own pace for it, and answers how long one run takes.
    /// For one that it lacks the answer is 0; a plain rig plays on, any other goes back to idling.
    Millis setAnimationByType(std::string_view animation, bool loop = false);
    bool hasAnimationByType(std::string_view name) const { return hasAnimation(name); }

    // Resume and freeze its motion
    void addEventListeners() { isPlaying = true; }
    void removeEventListeners() { isPlaying = false; }

private:
    RigData _data;
};

/// When the files are missing or damaged that is reported, and the rig is empty.
RigObject& loadRigObject(Group& group, const RigData& data);

/// Starts decoding a figure's picture for a screen that is likely to show it within seconds.
void decodeRigAhead(const RigData& data);

/// While one of these lives, the files of each figure are read only once.
class RigCache {
public:
    RigCache();
    RigCache(const RigCache&) = delete;
    RigCache& operator=(const RigCache&) = delete;
    ~RigCache();

    /// Null when the files cannot be read.
    static std::shared_ptr<const engine::RigAsset> loadRigSkeletonData(const RigData& data);

    /// Starts reading figures on another thread, so that no frame waits for their files. One
    /// that is asked for before it has been read is read at once, as any other.
    void readAhead(const std::vector<RigData>& rigs);
    /// Keeps what has been read ahead so far, and tells whether more is to come.
    bool keepReadAhead();

private:
    using Assets = std::map<std::string, std::shared_ptr<const engine::RigAsset>>;
    Assets _assets;
    std::unique_ptr<engine::RigsAhead> _ahead;
    std::vector<Assets::key_type> _aheadKeys;
};

} // namespace orbivane::gameui
