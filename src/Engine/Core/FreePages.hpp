/// Gives the memory that the allocator keeps free back to the system, when something large has
/// been released.
///
/// Memory that the game frees stays with the allocator, scattered between pieces still in use,
/// and the process goes on holding it. Opening a screen frees a great deal in many pieces
/// (pictures decoded, laid out and sent), so the visits to the screens leave a few more megabytes
/// held to no use each time, until some ten megabytes more are held. Handing them back keeps what
/// the game holds to what it uses.
#pragma once

#include "Engine/Core/Time.hpp"

#include <optional>

namespace engine {

class FreePages {
public:
    /// Something was released; the pages go back at the next `settle`.
    void noteRelease() { _isPending = true; }

    /// Hands the free pages back after a release, at most once a second, since it takes about
    /// a millisecond, and a few when much is free.
    void settle(Millis now);

private:
    bool _isPending = false;
    std::optional<Millis> _lastReturn;
};

} // namespace engine
