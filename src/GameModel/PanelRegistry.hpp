/// Which panels each screen shows, and whether the back key may close its window.
#pragma once

#include "GameModel/ViewNames.hpp"

#include <span>
#include <string_view>

namespace orbivane {

/// A button of the side menu and what pressing it asks of the active screen.
struct SidePanelButton {
    std::string_view key = {};
    ViewName view = {};
    bool isModal = false;
};

/// The button that is marked while a present waits.
inline constexpr std::string_view presentsButton = "shop";

enum class ResourcePanelLook { hidden, plain, withFade };

struct PanelRow {
    ViewName view = {};
    ResourcePanelLook resourcePanel = ResourcePanelLook::hidden;

    /// The side menu rebuilds its buttons whenever this letter changes; empty hides the menu.
    std::string_view buttonsType = {};
    std::span<const SidePanelButton> buttons = {};

    bool manualOnPressClose = false;
};

/// The row of a screen, or null for a screen that leaves the panels as they are.
const PanelRow* findPanelRow(ViewName view);

} // namespace orbivane
