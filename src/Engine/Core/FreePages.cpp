#include "Engine/Core/FreePages.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Textures expire one after another as their grace ends; the pages go back once for them all.
constexpr Millis leastBetweenReturns{1000};

} // namespace

void FreePages::settle(Millis now) {
    if (!_isPending || (_lastReturn && now - *_lastReturn < leastBetweenReturns))
        return;
    _isPending = false;
    _lastReturn = now;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
