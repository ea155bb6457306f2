/// The closing comic is owed from the moment the final battle is won until the comic is left. The
/// debt is a quest in the saved list of events, so a game that is closed or killed during the
/// launch after the win resumes with the comic, and does not offer the duel once more.
#pragma once

#include "BusinessLayer/Forward.hpp"

namespace orbivane::closingComic {

/// Lists the comic as owed, once, and saves the list.
void owe();
/// The listed debt, or null.
std::shared_ptr<GameEvent> owed();
/// Takes the debt off the list and saves it; nothing happens when none is listed.
void settle();

} // namespace orbivane::closingComic
