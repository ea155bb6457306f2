#include "bake/Bakery.hpp"

#include "bake/DataFiles.hpp"
#include "bake/Fonts.hpp"
#include "bake/art/Sheets.hpp"

namespace bake {

OvenTally bakeContent(const BakeOptions& options, Report& report) {
    if (!std::filesystem::is_directory(options.content))
        throw std::runtime_error("there is no content in " + options.content.string());
    const Cache cache(options.cache);
    DrawingLibrary drawings(options.content);
    const DataFiles data = readData(options.content, report);
    const TextFiles texts = readTexts(options.content, report);

    std::vector<Job> jobs;
    addImageJobs(
        drawings, [](Element&, const std::string&) {}, cache, jobs, report);
    addDataJobs(data, jobs);
    addTextJobs(texts, jobs);
    addFontJobs(jobs);
    if (const Path missing = options.content / "missing.txt"; std::filesystem::exists(missing))
        jobs.push_back(plainJob("missing.txt", "missing.txt", readFile(missing)));
    return runJobs(jobs, options.oven, report);
}

Bitmap drawImageSheet(const BakeOptions& options, const ContactSheetOptions& layout,
                      Report& report) {
    const Cache cache(options.cache);
    DrawingLibrary drawings(options.content);
    std::vector<Job> jobs;
    addImageJobs(
        drawings, [](Element&, const std::string&) {}, cache, jobs, report);
    std::erase_if(jobs, [&](const Job& job) { return !job.isNamedBy(options.oven.only); });
    if (jobs.empty())
        throw std::runtime_error("no image matches");

    std::vector<Products> images(jobs.size());
    inParallel(jobs.size(), options.oven.threads, [&](std::size_t index) {
        report.attempt(jobs[index].source, [&] { images[index] = jobs[index].make(); });
    });
    ContactSheet sheet(layout);
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!images[index].empty()) {
            const std::string path = between(jobs[index].outputs[0], "GameResources/", "");
            const std::string name = between(Path(path).stem().string(), "", "@2x");
            const bool tellsLittle = name == "avatar" || name == "ore";
            sheet.add(Bitmap::decode(images[index][0]),
                      tellsLittle ? between(Path(path).parent_path().string(), "units/", "")
                                  : name);
        }
    }
    return sheet.draw();
}

} // namespace bake
