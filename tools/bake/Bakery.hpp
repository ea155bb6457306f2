/// The bake as a whole: content in, a checked resource directory or a contact sheet out.
#pragma once

#include "bake/Oven.hpp"
#include "bake/art/ContactSheet.hpp"

namespace bake {

struct BakeOptions {
    Path content = "content";
    Path cache = Cache::defaultFolder();
    OvenOptions oven = {};
};

/// Brings the resource directory up to date. Faulty sources are reported and the rest is baked.
OvenTally bakeContent(const BakeOptions& options, Report& report);

/// A contact sheet of the images that `options.oven.only` names, drawn straight from the content.
Bitmap drawImageSheet(const BakeOptions& options, const ContactSheetOptions& layout,
                      Report& report);

} // namespace bake
