/// The bake as a whole: content in, a checked resource directory or a contact sheet out.
#pragma once

#include "bake/Oven.hpp"
#include "bake/rigs/RigSheets.hpp"

namespace bake {

struct BakeOptions {
    Path content = "content";
    Path cache = Cache::defaultFolder();
    OvenOptions oven = {};
    bool skipsChecks = false;
    /// Reports even what missing.txt lists.
    bool isStrict = false;
};

/// Faulty sources are filed in the report, and the rest is still done.
class Bakery {
public:
    Bakery(BakeOptions options, Report& report);

    /// Brings the resource directory up to date and, unless only a part is baked, checks it.
    OvenTally bake();

    // Contact sheets of what `oven.only` names, drawn straight from the content

    Bitmap drawImages(const ContactSheetOptions& layout);
    /// Each figure's animations, frame by frame.
    Bitmap drawAnimations(ContactSheetOptions layout, const RigSheetOptions& options);
    /// The figures side by side, all at one scale.
    Bitmap drawLineUp(ContactSheetOptions layout, const RigSheetOptions& options);

private:
    void addImageJobs(std::vector<Job>& jobs);
    std::map<std::string, BakedRig> bakeChosenRigs();

    BakeOptions _options;
    Report& _report;
    Cache _cache;
    DrawingLibrary _drawings;
    FigureLibrary _figures;
};

} // namespace bake
