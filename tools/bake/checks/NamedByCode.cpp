// The rigs and sounds that no data file names, because the game's code does.
#include "bake/checks/Checks.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

// Each pair is a rig's path below animations/ and the one animation it must have: "hill/hill"
// becomes the target "animations/hill/hill", asked for with "heal".
const std::pair<const char*, const char*> battleEffects[] = {
    {"rocket/rocket_bang", "bang"},  {"scars/scars", "damage_2"},
    {"hill/hill", "heal"},           {"brainbang/brainbang", "bang"},
    {"teslabang/teslabang", "bang"}, {"sporebang/sporebang", "bang"},
    {"shield/shield", "defence"},    {"lightning/lightning", "lightning"},
    {"sniper/sniper", "sniper"},
};

// Each pair is a folder and the names of its sounds in one text, parted by spaces, so a new sound
// is one more word: "walk_6" in "battle" is asked for as "battle/walk_6".
const std::pair<const char*, const char*> soundsByFolder[] = {
    {"battle", "bang robAlarm finishBattle tapUnit walk_6"},
    {"space", "hyperFlyStart hyperFlyEnd systemFlyStart systemFlyEnd posadkaStart posadkaEnd "
              "probeFlyStart probeFlyFinish"},
    {"interface", "achievement clickTap closeTap dialogStart inapp jampBoxOpen updateStart "
                  "updateFinish converterStart converterDamage converterSuccess runnerUseClaw"},
    {"music", "gameMusic_1 gameMusic_2 startBattleMusic converterMusic"},
};

} // namespace

void checkAssetsNamedByCode(Checker& check) {
    // The literal texts turn into Fields that only name a place, since no data file can be pointed
    // at.
    for (const auto& [rig, animation] : battleEffects)
        check.needRig("the battle's effects", fmt::format("animations/{}", rig), {{animation}});
    for (const auto& [folder, names] : soundsByFolder) {
        for (const std::string& name : words(names))
            check.needSound("the game's sounds", fmt::format("{}/{}", folder, name));
    }
}

} // namespace bake
