/// Tells the player of each save that was found damaged and kept under another name: what became
/// of it, what that means for the game, and where the file as it was found is kept.
#pragma once

#include "Engine/Core/Files.hpp"

#include <cstddef>

namespace orbivane {

class KeptSavesNotice {
public:
    /// Each document kept since the last call is told of once, in an alert of its own.
    void tellOfNew();

    /// The alert's text, in the current language.
    static std::string message(const engine::KeptDocument& kept);

private:
    std::size_t _told = 0;
};

} // namespace orbivane
