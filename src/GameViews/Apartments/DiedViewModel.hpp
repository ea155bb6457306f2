/// What the hero's death changes in the game, and how long he lived.
#pragma once

#include "GameModel/ViewModel.hpp"

namespace orbivane::apartments {

class DiedViewModel : public ViewModel {
public:
    /// Counts the death, takes the ship off its planet and sets the hero's life to 0, which the
    /// food on board treats at once.
    void recordDeath();
    /// Such as "01 h 40 min 00 s"; empty without a hero.
    std::string getLifeTime() const;

private:
    void cleanUnits();
};

} // namespace orbivane::apartments
