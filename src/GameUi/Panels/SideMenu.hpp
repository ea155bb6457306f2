/// The column of oval buttons at the left edge that leads to the main places of the game.
#pragma once

#include "GameModel/Panels.hpp"
#include "GameUi/Panels/SideFrame.hpp"
#include "Utils/ui/Button.hpp"

#include <map>
#include <set>

namespace orbivane::gameui {

/// Where the column's frame stands once it has slid in, from the screen's left edge.
inline constexpr float sideMenuShownX = -20;
/// How far into the screen the column reaches.
inline constexpr float sideMenuRight = sideMenuShownX + sideFrameWidth;

/// Its buttons are named by their keys: "menu", "galaxy", "system", "ship", "shop" and so on.
class SideMenu : public Group, public SideMenuPort {
public:
    /// It starts empty, and becomes the side menu of `GLOBALS`.
    SideMenu();

    engine::Lifetime lifetime() const override { return Group::lifetime(); }

    /// A column of another type slides out first; one of the same type stays as it was built.
    void show(SideMenuColumn column) override;
    void hide() override;
    void notifyButton(std::string_view key, bool marked) override;
    void clearNotifications() override;

    /// From the building of a column until it has slid out.
    bool isShowed() const { return bool(_window); }
    /// Whether presses count: there is a column, and it is not leaving.
    bool userIneractionEnabled() const { return _window && !_isLeaving; }
    /// What `show` was given last.
    const SideMenuColumn& param() const { return _param; }
    bool hasBadge(std::string_view key) const;

private:
    struct Entry {
        ui::Button* button;
        Node* badge;
    };

    void build();
    void addButton(const SidePanelButton& button);
    void press(const SidePanelButton& button);
    void slideIn();
    void slideOut();
    void setLeaving(bool leaving);
    void refreshBadges();

    SideMenuColumn _param;
    Handle<Group> _window;
    std::string _buttonsType;
    std::map<std::string, Entry, std::less<>> _buttons;
    std::set<std::string, std::less<>> _notifications;
    bool _isLeaving = false;
    /// Whether `_param` is to be built once the present column has left.
    bool _isWanted = false;
};

} // namespace orbivane::gameui
