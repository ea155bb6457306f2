/*
 * Plays animated figures and shares their files between them. A figure gets its asset from
 * `loadRigSkeletonData`, which asks the current `RigCache` and reads the files directly when there
 * is none. Figures read ahead wait in `_ahead` until `keepReadAhead` moves them into the cache's
 * map, which every cached lookup does first.
 */
#include "GameUi/RigObject.hpp"

#include "Engine/Engine.hpp"
#include "Utils/FileStore.hpp"

#include <cmath>

namespace orbivane::gameui {
namespace {

// The figures' cache of the running game, set for its lifetime.
RigCache* currentCache = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Lookups and reading ahead must build the same key, or a figure read ahead would not be found.
std::string keyOf(const RigData& data) {
    return data.fileName + data.jsonFile;
}

std::shared_ptr<const engine::RigAsset> read(const RigData& data) {
    return engine::RigAsset::load(data.fileName, data.jsonFile, data.atlasFile, fileCipher());
}

} // namespace

RigObject::RigObject(const RigData& data)
    : Rig({.asset = RigCache::loadRigSkeletonData(data),
           .loadScale = data.jsonScale,
           .skin = data.skin,
           .timeScale = data.timeScale}),
      _data(data) {}

Millis RigObject::setAnimationByType(std::string_view animation, bool loop) {
    if (!hasAnimation(animation)) {
        // Asking for idle again cannot recurse further, since the figure is known to have it. The
        // answer stays 0 although idle now plays.
        if (_data.pace != RigPace::plain && hasAnimation(unitAnimations::idle))
            setAnimationByType(unitAnimations::idle, true);
        return {};
    }
    timeScale = _data.timeScaleFor(animation).value_or(timeScale);
    play(animation, loop);
    // A run of 1.5 s at a scale of 0.5 takes 3 s; a scale of 0 would divide by zero.
    return Seconds(timeScale == 0 ? 0 : lengthOf(animation) / std::abs(timeScale));
}

RigObject& loadRigObject(Group& group, const RigData& data) {
    return group.add<RigObject>(data);
}

void decodeRigAhead(const RigData& data) {
    if (const auto asset = RigCache::loadRigSkeletonData(data))
        engine::Engine::current().textures().decodeAhead(asset->folder + asset->atlas.page);
}

RigCache::RigCache() {
    currentCache = this;
}

RigCache::~RigCache() {
    // A newer cache may have taken over, and it must stay registered.
    if (currentCache == this)
        currentCache = nullptr;
}

std::shared_ptr<const engine::RigAsset> RigCache::loadRigSkeletonData(const RigData& data) {
    if (!currentCache)
        return read(data);
    currentCache->keepReadAhead();
    const auto [entry, isNew] = currentCache->_assets.try_emplace(keyOf(data));
    // A failed read stays in the map as null, so its files are not tried again.
    if (isNew)
        entry->second = read(data);
    return entry->second;
}

void RigCache::readAhead(const std::vector<RigData>& rigs) {
    std::vector<engine::RigFiles> figures;
    _aheadKeys.clear();
    for (const RigData& rig : rigs) {
        figures.push_back({rig.fileName, rig.jsonFile, rig.atlasFile});
        // `keepReadAhead` finds the key by the figure's index, so both lists must keep the same
        // order.
        _aheadKeys.push_back(keyOf(rig));
    }
    _ahead = std::make_unique<engine::RigsAhead>(std::move(figures), fileCipher());
}

bool RigCache::keepReadAhead() {
    if (!_ahead)
        return false;
    for (auto& [index, reading] : _ahead->take()) {
        // An asset that was read on demand in the meantime stays, and a failure already stored is
        // not reported twice.
        const auto [entry, isNew] = _assets.try_emplace(_aheadKeys.at(index), reading.asset);
        if (isNew && !reading.asset)
            engine::diagnostics().report(engine::Fault::missingAsset, reading.faultyFile);
    }
    if (!_ahead->isDone())
        return true;
    _ahead.reset();
    return false;
}

} // namespace orbivane::gameui
