/// The window that shows a new captain's traits once he has filled in the form.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"

namespace orbivane::apartments {

class CharactersView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void onClosePressed() override { gameModelShowView({}); }
};

} // namespace orbivane::apartments
