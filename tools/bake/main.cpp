/*
 * Reads the command line into one Arguments object, then either bakes the resources or draws a
 * single sheet to a PNG file. The options are bound to the fields of that object, so describe must
 * run before parsing, and the object must outlive the parser's work. The run goes through a
 * Report, whose errors are printed at the end and decide the exit code.
 */
#include "bake/Bakery.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

// The values set here are what an option keeps when it is not given, and the help shows them as
// defaults.
struct Arguments {
    bake::BakeOptions bake = {.oven = {.out = "build/dev/resources", .threads = 0}};
    bake::ContactSheetOptions layout = {};
    bake::RigSheetOptions rigs = {};
    std::string sheetFile = {};
};

// Adds a subcommand with the options that all sheets share. Because of fallthrough, options of the
// main command such as --content are also accepted after the subcommand's name. The app owns the
// command, so the reference is good for as long as the app lives.
CLI::App& addSheetCommand(CLI::App& app, const char* name, const char* purpose, Arguments& into) {
    CLI::App& command = *app.add_subcommand(name, purpose)->fallthrough();
    // Fills the same list as --only, so a sheet selects its sources just as a partial bake does.
    command.add_option("patterns", into.bake.oven.only, "Sources or outputs to show")->required();
    command.add_option("--to", into.sheetFile, "The PNG file to write")->required();
    command.add_option("--cell", into.layout.cell, "The size of one picture, in pixels");
    command.add_option("--width", into.layout.width, "The width of the sheet, in pixels");
    command.add_option("--background", into.layout.background, "The sheet's colour, as rrggbb");
    return command;
}

void describe(CLI::App& app, Arguments& into) {
    // Has to come first, as it affects just the options added after it.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", into.bake.content, "The sources");
    app.add_option("--out", into.bake.oven.out, "The resource directory");
    app.add_option("--cache", into.bake.cache, "Where finished work is kept; empty for nowhere");
    app.add_option("--jobs,-j", into.bake.oven.threads, "Threads; 0 takes one for each core");
    app.add_option("--only", into.bake.oven.only, "Bake just the sources or outputs that match");
    app.add_flag("--no-checks", into.bake.skipsChecks, "Do not look for what is missing");
    app.add_flag("--strict", into.bake.isStrict, "Report even what missing.txt lists");

    addSheetCommand(app, "sheet", "Draw a contact sheet of images", into);
    CLI::App& frames = addSheetCommand(app, "frames", "Draw animations frame by frame", into);
    frames.add_option("--animations", into.rigs.animations, "Which ones")->delimiter(',');
    // Both ends of the range are allowed.
    frames.add_option("--frames", into.rigs.frames, "Frames to a row")->check(CLI::Range(1, 40));
    CLI::App& lineUp = addSheetCommand(app, "lineup", "Draw figures side by side", into);
    // The comma parts the poses and a space stays inside one, so the example gives "idle" and
    // "death 100".
    lineUp.add_option("--poses", into.rigs.poses, "Such as 'idle,death 100'")->delimiter(',');
    // Both commands write to the same fields, which is why they can share the loop. A plain sheet
    // has no use for them.
    for (CLI::App* command : {&frames, &lineUp}) {
        command->add_flag("--bones", into.rigs.showsBones, "Show joints and marks");
        command->add_option("--skin", into.rigs.skin, "The skin to wear");
    }
}

// Without a subcommand it bakes. The drawing commands differ just in what they draw and share the
// step that saves it.
void run(const CLI::App& app, const Arguments& arguments, bake::Report& report) {
    bake::Bakery bakery(arguments.bake, report);
    const auto save = [&](const bake::Bitmap& sheet) {
        bake::writeFile(arguments.sheetFile, sheet.toPng());
    };
    if (app.got_subcommand("sheet")) {
        save(bakery.drawImages(arguments.layout));
    } else if (app.got_subcommand("frames")) {
        save(bakery.drawAnimations(arguments.layout, arguments.rigs));
    } else if (app.got_subcommand("lineup")) {
        save(bakery.drawLineUp(arguments.layout, arguments.rigs));
    } else {
        const auto [written, unchanged, removed] = bakery.bake();
        fmt::print("{} baked, {} up to date, {} removed\n", written, unchanged, removed);
    }
}

} // namespace

// The try covers the whole body, so an exception that escapes it still ends in one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
    CLI::App app("Bakes Orbivane's content into its resource directory; see content/README.md.");
    Arguments arguments;
    describe(app, arguments);
    // This macro returns from main by itself, both for wrong arguments and after printing the
    // help.
    CLI11_PARSE(app, argc, argv);
    // Must follow the parsing, which may have changed the number. A negative count is treated like
    // 0.
    if (int& threads = arguments.bake.oven.threads; threads <= 0)
        threads = static_cast<int>(std::thread::hardware_concurrency());

    bake::Report report;
    report.attempt("orbivane-bake", [&] { run(app, arguments, report); });
    for (const std::string& error : report.errors())
        fmt::print(stderr, "error: {}\n", error);
    // Errors held by the report fail the run even when no exception reached this point.
    return report.clean() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "orbivane-bake: {}\n", error.what());
    return 1;
}
