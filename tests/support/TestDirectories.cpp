/*
 * Finds the resources relative to the running program and the sources through a compile-time
 * macro.
 */
#include "support/TestDirectories.hpp"

#include "Engine/Core/Files.hpp"

namespace testing_support {

std::string resourceDirectory() {
    return engine::programDirectory() + "/../resources";
}

std::string sourceDirectory() {
    return ORBIVANE_SOURCE_DIR;
}

} // namespace testing_support
