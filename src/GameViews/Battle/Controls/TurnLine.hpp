/// The line at the top of the screen that tells the player what the unit that acts may do.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Utils/ui/Label.hpp"

namespace orbivane::battle {

class BattleViewModel;
struct ActionMenu;

class TurnLine final : public Group {
public:
    explicit TurnLine(BattleViewModel& model);

    /// For a unit of the player; the ship's panel speaks for the ship. It shows while it has words
    /// and the scene lets it.
    void say(const ActionMenu& menu);
    void silence();
    bool hasWords() const { return !_said.empty(); }
    /// The lowest point of its words on the screen, for the board to stand below.
    float bottom() const;

private:
    void write();

    BattleViewModel& _model;
    std::string _said;
};

} // namespace orbivane::battle
