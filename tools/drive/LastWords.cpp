#include "drive/LastWords.hpp"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define ORBIVANE_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBIVANE_HAS_SANITIZER 1
#endif
#endif

#ifdef ORBIVANE_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace orbivane::drive {
namespace {

/// Never freed: the leak check at exit runs after every destructor. A global, because the
/// sanitizer's callback takes no argument.
std::string* lastWords = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

#ifdef ORBIVANE_HAS_SANITIZER
void printLastWords() {
    if (lastWords && !lastWords->empty())
        std::fprintf(stderr, "orbivane-drive died %s\n", lastWords->c_str());
}
#endif

} // namespace

void setLastWords(std::string words) {
    if (!lastWords) {
        lastWords = new std::string;
#ifdef ORBIVANE_HAS_SANITIZER
        __sanitizer_set_death_callback(printLastWords);
#endif
    }
    *lastWords = std::move(words);
}

} // namespace orbivane::drive
