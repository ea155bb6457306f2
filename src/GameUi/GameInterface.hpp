/// All that the game draws: the screens by name and, above them, the two panels and the pop-ups.
#pragma once

#include "GameModel/Navigation.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

class ResourcePanel;
class RigCache;
class ScreenRegistry;
class SideMenu;
struct Popups;

inline constexpr Millis sceneFadeTime = 200ms;

/// The application has one, made after the engine and the game model.
class GameInterface : public Owner {
public:
    GameInterface();
    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;
    ~GameInterface() override;

    /// Throws `std::logic_error` when there is none.
    static GameInterface& current();

    ScreenRegistry& screens() const { return *_screens; }
    ResourcePanel& resourcePanel() const { return *_resourcePanel; }
    SideMenu& sideMenu() const { return *_sideMenu; }
    Popups& popups() const { return *_popups; }

    /// Reads the most used figures ahead on another thread, so that no screen stalls on them.
    void backgroundLoadRigAnimations();

private:
    void relayResults();

    std::unique_ptr<ScreenRegistry> _screens;
    std::unique_ptr<RigCache> _rigs;
    Handle<ResourcePanel> _resourcePanel;
    Handle<SideMenu> _sideMenu;
    Handle<Popups> _popups;
    Timer _keepingRigs;
};

/// Opens a screen with exactly this data: a window at once, a scene through a fade. An empty name
/// opens nothing. Screens go through their `gameModelShowView`, which makes them the opener.
void showView(ViewName view, ViewData data = {}, Millis fade = sceneFadeTime);
/// Changes the scene to the one that `choose` names once `prepare` has done its work, a part in
/// each step behind the fade (`ShowRequest::prepare`).
void showSceneAfter(std::function<bool()> prepare, std::function<ShowRequest()> choose,
                    Millis fade = sceneFadeTime);

/// Slides the resource panel and the side menu away.
void hidePanels();

} // namespace orbivane::gameui
