/// The controls of a turn along the bottom of the screen: the weapons, and waiting or robbing.
#pragma once

#include "GameUi/Buttons.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::battle {

class BattleViewModel;
struct ActionMenu;

class ActionMenuView final : public Group {
public:
    explicit ActionMenuView(BattleViewModel& model);

    void show(const ActionMenu& menu);
    void hide();
    void lock(bool isLocked);

    /// Where the button of a weapon rests on the screen; both numbers count from 1.
    static Vec2 weaponButtonPlace(int weapon, int count);
    /// The button of a weapon and its word under it, as they rest on the screen.
    static Bounds weaponButtonWithWord(int weapon, int count);
    /// The upper edge of the menu's controls as they rest on the screen, also while they are
    /// hidden, since they may come at any moment.
    static float top();
    /// Calls back once the weapon selector stands in its place: at once when it does already,
    /// else when the next one has risen into it.
    void whenSelectorShown(Callback then);

private:
    gameui::DefaultButton& addButton(const std::string& name, const std::string& icon,
                                     Callback onpress);
    void showWaitButton(const ActionMenu& menu);
    void showRobberyButton(const ActionMenu& menu);
    void showSelector(const ActionMenu& menu);
    void removeSelector();

    BattleViewModel& _model;
    Group& _corner;
    /// It stays from turn to turn, so that a double tap cannot pass over the next unit too.
    gameui::DefaultButton& _waitButton;
    Handle<gameui::DefaultButton> _robberyButton;
    Handle<gameui::Window> _selector;
    bool _isSelectorInPlace = false;
    Callback _onSelectorInPlace;
};

} // namespace orbivane::battle
