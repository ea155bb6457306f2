/// What the driver leaves to be printed should a sanitizer end the process: a crash, undefined
/// behaviour, or the leaks found at exit, each of which otherwise names no seed and no action.
#pragma once

#include <string>

namespace orbivane::drive {

/// Replaces the words; the first call arranges for them to be printed.
void setLastWords(std::string words);

} // namespace orbivane::drive
