/*
 * Draws a weapon's effect straight into a given layer, with no board involved. The weapon's id
 * gives its look, the look picks a builder from a fixed table, and the builder receives end
 * points, colour and scale before it is launched. A look missing from the table draws nothing.
 * Nothing is kept between calls except the constant tables.
 */
#include "GameViews/Battle/Board/LooseShot.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "GameUi/WeaponEffects.hpp"
#include "GameViews/Battle/Board/Staging.hpp"

namespace orbivane::battle {
namespace {

/// Close to the camera, a rocket is larger than on a board.
constexpr float rocketScale = 2;

struct Picture {
    gameui::WeaponEffect& (*build)(const gameui::WeaponEffectOptions&);
    // Set for effects that start at the target instead of travelling from the barrel.
    bool appearsOnTarget = false;
};

// Null for a look without an entry. The pointer stays valid after the return, since the map is
// static and never changes.
const Picture* pictureOf(ShotLook look) {
    using enum ShotLook;
    static const std::map<ShotLook, Picture> pictures = {
        {beam, {gameui::createBeam}},
        {blueBeam, {gameui::createBeam}},
        {doubleBeam, {gameui::createBeam}},
        {shipBeam, {gameui::createShipBeam}},
        {rocket, {gameui::createRocket}},
        {shipRocket, {gameui::createRocket}},
        {wave, {gameui::createEmi}},
        {sting, {gameui::createSting}},
        {lightning, {gameui::createLightning}},
        {treatment, {gameui::createRepairHilling, true}},
        {mending, {gameui::createRepairHilling, true}},
        {strike, {gameui::createHandStrike, true}},
        {selfBomb, {gameui::createSelfbombBang, true}},
        {brainBlast, {gameui::createBrainbang, true}},
        {returningBrainBlast, {gameui::createBrainbang, true}},
    };
    const auto found = pictures.find(look);
    return found != pictures.end() ? &found->second : nullptr;
}

} // namespace

char beamColor(const GameWeapon& weapon) {
    static const std::map<std::string, char> colors = {{"2", 'y'}, {"3", 'g'}, {"4", 'b'}};
    const auto color = colors.find(weapon.typeId());
    return color == colors.end() ? 'r' : color->second;
}

void fireLooseShot(Group& layer, const GameWeapon& weapon, const std::vector<Vec2>& barrels,
                   Vec2 target, Callback onEnd) {
    const ShotLook look = battleShotLooks()[weapon.id()];
    const Picture* picture = pictureOf(look);
    if (!picture)
        return;
    const auto fire = [&](Vec2 barrel, Callback oncomplete) {
        // With the barrel at x 10 and the target at x 90, a beam runs from 10 to 90, a strike
        // stays at 90, and a returning brain blast runs from 90 back to 10.
        const Vec2 from = picture->appearsOnTarget ? target : barrel;
        const Vec2 to = look == ShotLook::returningBrainBlast ? barrel : target;
        const float scale = look == ShotLook::rocket ? rocketScale : 1;
        gameui::WeaponEffectOptions options{.group = layer,
                                            .x1 = from.x,
                                            .y1 = from.y,
                                            .x2 = to.x,
                                            .y2 = to.y,
                                            .type = look == ShotLook::blueBeam ? 'b'
                                                                               : beamColor(weapon),
                                            .scale = scale,
                                            .finscale = scale};
        options.oncomplete = std::move(oncomplete);
        picture->build(options).launch();
    };
    // The extra shot carries no callback, so `onEnd` hangs on the front barrel's shot alone and is
    // not called twice.
    if (look == ShotLook::doubleBeam ||
        (look == ShotLook::rocket && weapon.typeId() == twinLauncher))
        fire(barrels.back(), {});
    fire(barrels.front(), std::move(onEnd));
}

} // namespace orbivane::battle
