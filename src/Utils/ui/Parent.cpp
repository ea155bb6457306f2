/*
 * Gives the stored pointer as a reference, or throws when none was set.
 */
#include "Utils/ui/Parent.hpp"

#include <stdexcept>

namespace orbivane::ui {

Group& Parent::operator*() const {
    if (!_group)
        throw std::logic_error("a widget needs a group to go into");
    return *_group;
}

} // namespace orbivane::ui
