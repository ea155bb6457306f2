/*
 * Reads the command line, plays a script against a `Session`, and turns the outcome into an exit
 * code: 0 when all went well, 1 after a failure in play. `main` only gathers options, while `play`
 * reads the script, hooks in the pauses of a paced run, and writes the measured frames at the end.
 * A `Failure` during the script is printed with the seed and the screen, and earlier ones travel
 * up to the handler of `main`.
 */
#include "drive/Script.hpp"
#include "support/TestDirectories.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/core.h>

using namespace orbivane::drive;

namespace {

/// Lets another program look at the saves while the game stands still.
void awaitTurn(const std::string& moment) {
    fmt::print("{}\n", moment);
    // Output to a pipe is buffered, so without the flush the other program would wait for a line
    // that has not left yet, while this one waits for its answer.
    std::fflush(stdout);
    // Takes in a whole line and ignores what it says. A closed input ends the run instead of
    // looping for ever.
    for (int c = std::getchar(); c != '\n'; c = std::getchar())
        if (c == EOF)
            throw Failure("standard input closed at " + moment);
}

/// A line for each measured frame: its label, then the step, painting and drawing in
/// milliseconds, then the process's resident memory in kilobytes.
void writeFrames(const Session& session, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out)
        throw Failure("cannot write " + file);
    for (const MeasuredFrame& frame : session.measuredFrames())
        fmt::print(out, "{}\t{:.4f}\t{:.4f}\t{:.4f}\t{}\n", frame.label, frame.timing.step.count(),
                   frame.timing.paint.count(), frame.timing.draw.count(), frame.residentKb);
    std::fclose(out);
}

int play(const std::string& file, const SessionOptions& options, const std::string& frames,
         bool isPaced) {
    const bool isPiped = file == "-";
    // Paced runs read their answers from standard input, and a script piped in there would already
    // have used it up.
    if (isPiped && isPaced)
        throw Failure("a paced script cannot come from standard input");
    const auto text = engine::readFile(isPiped ? "/dev/stdin" : file);
    if (!text)
        throw Failure("cannot read " + file);
    // Declared outside the `try`, so that the handler below can still ask whether the game is
    // running and describe its screen.
    Session session(options);
    try {
        Script script(session, testing_support::sourceDirectory() + "/tests/scenarios");
        if (isPaced) {
            // Both hooks block inside the call, so the script and the game stand still until the
            // answer comes.
            script.beforeLine = [](int line) { awaitTurn(fmt::format("line {}", line)); };
            session.afterChange = [] { awaitTurn("saved"); };
        }
        script.run(*text, isPiped ? "input" : file);
        // Frames are written only after the script has run to its end and the session has closed,
        // so a failed run writes none.
        session.close();
        if (!frames.empty())
            writeFrames(session, frames);
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n  seed {}\n{}", failure.what(), options.game.seed,
                   session.game().isRunning() ? describeScreen() : "");
        return 1;
    }
    // A fault that showed only as a launch ended has been printed as a test's failure.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}

} // namespace

// The handler belongs to the whole function and also catches what `play` throws before its own
// `try`, such as an unreadable script.
int main(int argc, char** argv) try {
    SessionOptions options{
        .game = {.opensFirstScreen = true, .startsGame = false, .wasJustHere = false}};
    std::string file;
    std::string frames;
    bool isPaced = false;
    // Starts from the default width and height, so that copying it back after parsing changes
    // nothing when `--size` is not given.
    std::pair<int, int> size{options.width, options.height};

    CLI::App command("Plays Orbivane from a script, on a virtual clock.");
    command.add_option("script", file, "The script, or - for standard input")->required();
    command.add_option("--seed", options.game.seed, "Decides all chance")->capture_default_str();
    command.add_option("--language", options.game.language, "The system's language")
        ->capture_default_str();
    command.add_option("--platform", options.game.platform, "linux, android, ios...")
        ->capture_default_str();
    // The delimiter splits 1920x1080 into 1920 and 1080, which must each lie between 64 and 8192.
    command.add_option("--size", size, "The display in pixels, as 1920x1080")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192));
    command.add_option("--documents", options.game.documents, "Keep the saves in this directory");
    command.add_option("--last-system", options.lastSystem, "The campaign ends on leaving it")
        ->capture_default_str();
    command.add_option("--frames", frames, "Write the frames that `measure` took to this file");
    command.add_flag("--proofread", options.proofreads, "Print texts that are cut off or tiny");
    command.add_flag(
        "--paced", isPaced,
        "Print \"line N\" before each line and \"saved\" after each step that saved, and "
        "wait for a line on standard input each time");
    // Returns from `main` by itself on a bad command line or a call for help, so nothing below
    // runs then.
    CLI11_PARSE(command, argc, argv);
    std::tie(options.width, options.height) = size;

    return play(file, options, frames, isPaced);
} catch (const std::exception& error) {
    fmt::print(stderr, "orbivane-drive: {}\n", error.what());
    return 1;
}
