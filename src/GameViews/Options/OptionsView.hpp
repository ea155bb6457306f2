/// The options window, and the support window that opens from it.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"

namespace orbivane::options {

class OptionsView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    /// A new language closes the window; the menu opens it again.
    void onAnswer(const ViewAnswer& answer) override;
};

class OptionsSupport : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
};

/// The size and place that both windows have.
gameui::WindowOptions optionsWindow();

} // namespace orbivane::options
