/// The two panels above every screen, as far as the game model steers them.
#pragma once

#include "GameModel/PanelRegistry.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

/// What one counter of the resource panel shows.
struct ResourceElement {
    /// "energy", "metals", "food" or "minerals".
    std::string name = {};
    double value = 0;
    double max = 0;
    bool animated = false;
};

class ResourcePanelPort {
public:
    /// Given the name of the pressed resource.
    using OnPress = std::function<void(const std::string&)>;

    /// Lets a `Handle` follow the panel.
    virtual engine::Lifetime lifetime() const = 0;

    virtual void show(OnPress onpress) = 0;
    virtual void hide() = 0;
    virtual void showFade(bool shown) = 0;
    virtual void setResourceElement(const ResourceElement& element) = 0;

protected:
    ~ResourcePanelPort() = default;
};

struct SideMenuColumn {
    std::string_view buttonsType = {};
    /// From top to bottom.
    std::span<const SidePanelButton> buttons = {};
    std::function<void(const SidePanelButton&)> onpress = {};
};

class SideMenuPort {
public:
    /// Lets a `Handle` follow the menu.
    virtual engine::Lifetime lifetime() const = 0;

    virtual void show(SideMenuColumn column) = 0;
    virtual void hide() = 0;

    /// Puts the "!" badge on the button of that key, or takes it off.
    virtual void notifyButton(std::string_view key, bool marked) = 0;
    /// A new game has begun: no badge of the old one stays.
    virtual void clearNotifications() = 0;

protected:
    ~SideMenuPort() = default;
};

} // namespace orbivane
