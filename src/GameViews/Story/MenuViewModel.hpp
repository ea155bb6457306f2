/// The rules of the main menu, the only place where a game is begun or continued.
#pragma once

#include "GameModel/ViewModel.hpp"

namespace orbivane::story {

class MenuViewModel : public ViewModel {
public:
    bool canResume() const;
    /// The manual is offered only in the languages that it is written in.
    bool hasManual() const;

    /// Begins at once when nothing is saved, and otherwise asks first.
    void newGame();
    /// Loads the saved game and opens the screen on which it was left.
    void resume();
    void showManual() const;
    void showOptions() const;

    /// Acts on the answer to the question that `newGame` asks.
    void answerGiven(const TransitionData& transition);

private:
    void showIntro(bool canSkip) const;
};

} // namespace orbivane::story
