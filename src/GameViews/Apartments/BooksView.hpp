/// The book reader of the main menu: the entries on the left, the open one on the right.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"

namespace orbivane::apartments {

class BooksView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
};

} // namespace orbivane::apartments
