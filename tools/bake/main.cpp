#include "bake/Bakery.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

void addSheetOptions(CLI::App& command, std::string& file, bake::ContactSheetOptions& layout) {
    command.fallthrough();
    command.add_option("--to", file, "The PNG file to write")->required();
    command.add_option("--cell", layout.cell, "The longer side of one picture, in pixels");
    command.add_option("--width", layout.width, "The width of the sheet, in pixels");
    command.add_option("--background", layout.background, "The sheet's colour, as rrggbb");
}

} // namespace

int main(int argc, char** argv) {
    bake::BakeOptions options{.oven = {.out = "build/dev/resources", .threads = 0}};
    bake::ContactSheetOptions layout;
    std::string sheetFile;

    CLI::App app("Bakes Orbivane's content into its resource directory; see content/README.md.");
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.content, "The sources");
    app.add_option("--out", options.oven.out, "The resource directory");
    app.add_option("--cache", options.cache, "Where finished work is kept; empty for nowhere");
    app.add_option("--jobs,-j", options.oven.threads, "Threads; 0 takes one for each core");
    app.add_option("--only", options.oven.only, "Bake just the sources or outputs that match");

    CLI::App& sheet = *app.add_subcommand("sheet", "Draw a contact sheet of images");
    sheet.add_option("patterns", options.oven.only, "Sheets or image paths")->required();
    addSheetOptions(sheet, sheetFile, layout);
    CLI11_PARSE(app, argc, argv);

    if (options.oven.threads <= 0)
        options.oven.threads = static_cast<int>(std::thread::hardware_concurrency());
    bake::Report report;
    report.attempt("orbivane-bake", [&] {
        if (sheet) {
            bake::writeFile(sheetFile, bake::drawImageSheet(options, layout, report).toPng());
        } else {
            const bake::OvenTally tally = bake::bakeContent(options, report);
            fmt::print("{} baked, {} up to date, {} removed\n", tally.written, tally.unchanged,
                       tally.removed);
        }
    });
    for (const std::string& error : report.errors())
        fmt::print(stderr, "error: {}\n", error);
    return report.clean() ? 0 : 1;
}
