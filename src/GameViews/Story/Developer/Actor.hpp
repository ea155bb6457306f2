/// A member of the trailer's cast: a unit's figure that walks, shoots at nothing, and falls on cue.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "GameUi/RigObject.hpp"

namespace orbivane::story {

struct Role {
    std::string_view id;
    std::string_view classKey;
    float scale;
    Vec2 pos;
    /// Across from the screen's centre, and down from the actor's feet.
    Vec2 shootBy;
    std::optional<Vec2> moveBy = {};
    /// Before its walk or, for one that stands, before its first shot.
    Millis delay = {};
    int weaponIndex = 1;
};

class Actor : public Group {
public:
    Actor(const Role& part, std::shared_ptr<GameUnit> unit);

    Role role;
    bool is(std::string_view id) const { return role.id == id; }

    /// Plays it once, and answers its length.
    Millis play(std::string_view animation) { return _rig.setAnimationByType(animation); }
    void walk();
    void die();
    void reelAndDie();
    /// `onDone` follows when both the animation and the effect are over.
    void doShoot(Callback onDone);

private:
    void launchEffect(Callback onEnd);

    std::shared_ptr<GameUnit> _unit;
    gameui::RigObject& _rig;
};

} // namespace orbivane::story
