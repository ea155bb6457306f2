/// The screen that marks the end of the game, and leads to its community.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"

namespace orbivane::apartments {

class FinishView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void openCommunityPage();
};

} // namespace orbivane::apartments
