/// The screen that announces the hero's death.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Apartments/DiedViewModel.hpp"

namespace orbivane::apartments {

class DiedView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void addLine(const std::string& text, float top, float size, Color color);

    DiedViewModel& _model = makeModel<DiedViewModel>();
};

} // namespace orbivane::apartments
