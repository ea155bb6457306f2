/// Where tests find the baked resources and the sources.
#pragma once

#include <string>

namespace testing_support {

/// The baked resources of the build that this test program belongs to.
std::string resourceDirectory();

/// The root of the source tree, for tests that read fixtures or content.
std::string sourceDirectory();

} // namespace testing_support
