/*
 * Turns a content folder into jobs and either runs them into the resource directory or draws
 * chosen results on a contact sheet. `bake` collects the jobs of every kind, runs them, and then
 * checks the content as a whole. The drawing methods build only the images or rigs that
 * `oven.only` names and write no resources themselves. A fault in one source is filed in the
 * shared report and the rest goes on, while a request that leaves nothing to work on throws.
 */
#include "bake/Bakery.hpp"

#include "bake/DataFiles.hpp"
#include "bake/Fonts.hpp"
#include "bake/art/Sheets.hpp"
#include "bake/checks/Checks.hpp"
#include "bake/rigs/Stills.hpp"
#include "bake/sound/Scores.hpp"

namespace bake {
namespace {

/// A file's name, or its folder's where all files are called alike.
std::string captionOf(const Path& image) {
    std::string name = between(image.stem().string(), "", "@2x");
    if (name != "avatar" && name != "ore")
        return name;
    return between(image.parent_path().string(), "GameResources/units/", "");
}

} // namespace

// The members are built in the order of their declaration: the cache and the drawings read
// `_options`, not the parameter that was moved from, and the figures need the drawings to exist.
Bakery::Bakery(BakeOptions options, Report& report)
    : _options(std::move(options)), _report(report), _cache(_options.cache),
      _drawings(_options.content), _figures(_drawings) {
    if (!std::filesystem::is_directory(_options.content))
        throw std::runtime_error("there is no content in " + _options.content.string());
}

void Bakery::addImageJobs(std::vector<Job>& jobs) {
    // Lets a sheet show a posed figure without knowing of figures. It holds `this`, so the jobs
    // must not outlive the bakery.
    const auto poseFigure = [this](Element& element, const std::string& sheet) {
        drawFigureInto(element, sheet, _figures, _cache);
    };
    addSheetJobs(_drawings, poseFigure, _cache, jobs, _report);
}

OvenTally Bakery::bake() {
    Content content{.data = readData(_options.content, _report),
                    .texts = readTexts(_options.content, _report)};
    // Music takes longest, so it is started first.
    std::vector<Job> jobs;
    addSoundJobs(_options.content, _cache, jobs, _report);
    addImageJobs(jobs);
    for (const Figure* figure : _figures.all(_report)) {
        // Each figure is attempted by itself, so a faulty one costs only its own jobs. Its targets
        // are still entered below.
        _report.attempt(figure->source, [&] { addRigJobs(*figure, _cache, jobs); });
        for (const std::string& target : figure->targets)
            content.rigs[target] = &figure->skeleton;
    }
    addDataJobs(content.data, jobs);
    addTextJobs(content.texts, jobs);
    addFontJobs(jobs);

    const Path missingFile = _options.content / "missing.txt";
    // The file is optional, and without it the text is empty. A strict bake leaves the excuses
    // empty, but the file goes into the output either way.
    const std::string missing = std::filesystem::exists(missingFile) ? readFile(missingFile) : "";
    if (!_options.isStrict)
        content.excuses = lines(missing);
    jobs.push_back(plainJob("missing.txt", "missing.txt", missing));

    const OvenTally tally = runJobs(jobs, _options.oven, _report);
    // After a source that could not be read, the checks would only bury the cause in its effects.
    if (!_options.skipsChecks && _options.oven.only.empty() && _report.clean()) {
        // The checks go by the outputs that the jobs declare, whether or not this bake had to
        // write them.
        for (const Job& job : jobs)
            content.outputs.insert(job.outputs.begin(), job.outputs.end());
        checkContent(content, _report);
    }
    return tally;
}

Bitmap Bakery::drawImages(const ContactSheetOptions& layout) {
    std::vector<Job> jobs;
    addImageJobs(jobs);
    std::erase_if(jobs, [&](const Job& job) { return !job.isNamedBy(_options.oven.only); });
    if (jobs.empty())
        throw std::runtime_error("no image matches");

    // One slot for each job, so the threads never write to the same element and the sheet keeps
    // the order of the jobs.
    std::vector<Products> images(jobs.size());
    inParallel(jobs.size(), _options.oven.threads, [&](std::size_t index) {
        _report.attempt(jobs[index].source, [&] { images[index] = jobs[index].make(); });
    });
    ContactSheet sheet(layout);
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        // A slot is still empty if its job failed; that picture is left out of the sheet.
        if (!images[index].empty())
            sheet.add(Bitmap::decode(images[index][0]), captionOf(jobs[index].outputs[0]));
    }
    return sheet.draw();
}

std::map<std::string, BakedRig> Bakery::bakeChosenRigs() {
    std::vector<const Figure*> figures = _figures.all(_report);
    // A figure stays if its name, its source or at least one of its targets matches.
    std::erase_if(figures, [&](const Figure* figure) {
        const auto isChosen = [&](auto& name) { return matchesAny(_options.oven.only, name); };
        return !isChosen(figure->name) && !isChosen(figure->source) &&
               std::none_of(figure->targets.begin(), figure->targets.end(), isChosen);
    });
    std::map<std::string, BakedRig> rigs;
    std::mutex mutex;
    inParallel(figures.size(), _options.oven.threads, [&](std::size_t index) {
        _report.attempt(figures[index]->source, [&] {
            // The slow part runs outside the lock, which guards only the shared map. The map sorts
            // by name, so the order on a sheet does not depend on which thread finishes first.
            BakedRig rig = bakeRig(*figures[index], _cache);
            const std::lock_guard lock(mutex);
            rigs.emplace(figures[index]->name, std::move(rig));
        });
    });
    // Reached both when nothing matched and when every match was faulty.
    if (rigs.empty())
        throw std::runtime_error("no faultless figure matches");
    return rigs;
}

Bitmap Bakery::drawAnimations(ContactSheetOptions layout, const RigSheetOptions& options) {
    layout.cell = 2 * layout.width;
    ContactSheet sheet(layout);
    for (const auto& [name, rig] : bakeChosenRigs())
        addAnimationRows(rig, options, layout.width, sheet);
    return sheet.draw();
}

Bitmap Bakery::drawLineUp(ContactSheetOptions layout, const RigSheetOptions& options) {
    // The height of a standard figure in its rig's coordinates, which is to fill one cell.
    constexpr float standardHeight = 835;
    // Taken before the next line overwrites `cell`. With a cell of 167 the zoom is 0.2, and all
    // figures share it, so their true sizes can be compared.
    const float zoom = static_cast<float>(layout.cell) / standardHeight;
    layout.cell = layout.width;
    ContactSheet sheet(layout);
    for (const auto& entry : bakeChosenRigs()) {
        // Only the last part of the figure's name serves as its caption; faults are still filed
        // under the full name.
        const std::string name = Path(entry.first).filename().string();
        _report.attempt(entry.first,
                        [&] { addToLineUp(entry.second, name, options, zoom, sheet); });
    }
    return sheet.draw();
}

} // namespace bake
