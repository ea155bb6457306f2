/// Kills the real game, played by the driver, at random moments while it saves. After each kill the
/// saves on disk must be those from just before or just after the action under way, and the next
/// launch must load them and set none aside. The player's own files beside the saves (temporary
/// files, a dangling link, a pipe, a link to a device) must come through every kill and launch
/// untouched.
#include "Player.hpp"
#include "SystemCalls.hpp"

#include "Engine/Core/Files.hpp"
#include "GameModel/SaveFiles.hpp"
#include "support/StandIns.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <poll.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

namespace kills {
namespace {

namespace fs = std::filesystem;

// Marks an unfinished write. Snapshots leave out names with this ending, and countWrites takes
// their appearance as the start of a write.
constexpr std::string_view temporarySuffix = ".tmp";

struct Options {
    std::string drive;
    std::string script;
    // Played without pauses after each kill, as the next launch.
    std::string resume;
    // The documents, the log and the copies of failed cases go here. The documents folder in it is
    // deleted and made anew for each trial.
    std::string work = "kills";
    int kills = 200;
    // Feeds both the random choice of kills and the driver. The play must repeat itself, since
    // each trial is compared with one reference play.
    std::uint64_t seed = 1;
    bool checksSystemCalls = false;
};

/// The documents as the next launch would find them, leaving out unfinished writes.
using Snapshot = std::map<std::string, std::string>;

std::string readWhole(const std::string& file);

/// Only the plain files that lie directly in the folder, and no link.
bool isPlainFile(const fs::directory_entry& entry) {
    // The link itself is examined and not its target, so a link to a plain file doesn't count. An
    // entry that can't be examined counts as no plain file instead of throwing.
    std::error_code ignored;
    return entry.symlink_status(ignored).type() == fs::file_type::regular;
}

Snapshot snapshotOf(const fs::path& documents) {
    Snapshot files;
    // Reading the player's pipe could block, and reading the link to /dev/zero would not end, so
    // anything but plain files is passed over.
    for (const auto& entry : fs::directory_iterator(documents))
        if (isPlainFile(entry) && !entry.path().string().ends_with(temporarySuffix)) {
            std::ifstream stream(entry.path(), std::ios::binary);
            files[entry.path().filename()] = {std::istreambuf_iterator<char>(stream), {}};
        }
    return files;
}

// Empties the target first, so nothing from an earlier copy remains. Unlike a snapshot, the copy
// includes temporary files, as a launch after the kill would meet them too.
void copyPlainFiles(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (isPlainFile(entry))
            fs::copy_file(entry.path(), to / entry.path().filename());
}

/// What a player keeps beside the saves, which the game must never touch.
struct PlayersFile {
    std::string name;
    std::function<void(const std::string& path)> make;
};

void writeText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const std::vector<PlayersFile>& playersFiles() {
    const auto text = [](std::string content) {
        return [content](const std::string& path) { writeText(path, content); };
    };
    const auto standIn = [](std::string_view kind) {
        for (const auto& standIn : testing_support::standIns())
            if (standIn.kind.find(kind) != std::string::npos)
                return standIn.make;
        throw std::logic_error("no stand-in " + std::string(kind));
    };
    static const std::vector<PlayersFile> all = {
        {"draft.tmp", text("a draft")},
        {"notes.txt", text("notes")},
        {"notes.txt.tmp", text("notes being written")},
        {"mine/letter.tmp", text("a letter")},
        {"cloud", standIn("not mounted")},
        {"pipe", standIn("pipe")},
        {"zero", standIn("/dev/zero")},
    };
    return all;
}

/// What stands under each of the player's names, and the content of their plain files.
std::string playersFilesIn(const fs::path& documents) {
    std::string found;
    for (const PlayersFile& file : playersFiles()) {
        const std::string path = documents / file.name;
        found += file.name + ": " + testing_support::describeEntry(path);
        std::error_code ignored;
        // Pipes and links are described but not read, since reading them might not return.
        if (fs::symlink_status(path, ignored).type() == fs::file_type::regular)
            found += ", " + readWhole(path);
        found += '\n';
    }
    return found;
}

// Names the files that are missing on one side or differ in content. With a and b found, b and c
// expected, and b the same in both, the result is "a, c". It goes into failure reports.
std::string differences(const Snapshot& found, const Snapshot& expected) {
    std::set<std::string> names;
    for (const auto& [name, content] : found)
        names.insert(name);
    for (const auto& [name, content] : expected)
        names.insert(name);
    std::string list;
    for (const std::string& name : names) {
        const auto a = found.find(name);
        const auto b = expected.find(name);
        if (a == found.end() || b == expected.end() || a->second != b->second)
            list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

std::string readWhole(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A closing line break yields one more, empty line: "a\nb\n" gives "a", "b" and "". Text without a
// break gives one line, even when it is empty.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines{""};
    for (const char c : text)
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    return lines;
}

/// One write of a save: its temporary file appears, then is renamed into place.
struct Write {
    /// The moment that the write follows.
    std::size_t after;
    /// Counting from 1 after that moment.
    int place;
    // From the creation of the temporary file to the rename; killOnce scales its random delay by
    // this.
    Clock::duration duration;
};

/// The writes among some events, and those that were begun and not finished.
struct WriteCount {
    std::vector<Clock::duration> finished;
    int unfinished = 0;
};

// Pairs the creation of a temporary file with the rename to the same name without its suffix. If
// save.tmp appears at 10 ms and save is renamed into place at 14 ms, that is one finished write of
// 4 ms. A rename with no such beginning is ignored, and whatever is still open at the end counts
// as unfinished.
WriteCount countWrites(const std::vector<FileEvent>& events) {
    std::map<std::string, Clock::time_point> open;
    WriteCount count;
    for (const FileEvent& event : events) {
        if (event.kind == FileEvent::Kind::created && event.name.ends_with(temporarySuffix))
            open[event.name.substr(0, event.name.size() - temporarySuffix.size())] = event.time;
        else if (const auto begun = open.find(event.name);
                 event.kind == FileEvent::Kind::renamedTo && begun != open.end()) {
            count.finished.push_back(event.time - begun->second);
            open.erase(begun);
        }
    }
    count.unfinished = static_cast<int>(open.size());
    return count;
}

/// Lines that only prepare a game on the side of the driver, which no player does.
bool isPreparation(const std::string& line) {
    return line.starts_with("load") || line.starts_with("wipe");
}

/// A moment at which the game stood still between two of its steps or inputs.
struct Moment {
    /// As the driver announced it.
    std::string name;
    /// The script's line under way.
    int line;
    Snapshot documents;
};

/// The game played once without a kill: the documents at each moment, and every write.
struct Reference {
    // A write's "after" is an index into these, and the moment after it exists as well, because
    // writes are recorded just before the moment that ends their step is added.
    std::vector<Moment> moments;
    std::vector<Write> writes;
};

/// The documents as a player has them before the game is first started.
void clear(const fs::path& documents) {
    fs::remove_all(documents);
    fs::create_directories(documents);
    for (const PlayersFile& file : playersFiles())
        file.make(documents / file.name);
}

enum class Ready { watch, output };

// Waits without a time limit until there are file events or the driver has something to say.
Ready awaitEither(const DirectoryWatch& watch, const Player& player) {
    pollfd waits[] = {{watch.descriptor(), POLLIN, 0}, {player.output(), POLLIN, 0}};
    // A signal may interrupt the wait, in which case it simply starts again.
    while (::poll(waits, 2, -1) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for the driver");
    // File events win when both are ready, so they are taken before the moment announced after
    // them. A driver that has closed its output also lands in the second case, where nextMoment
    // finds that it has ended.
    return (waits[0].revents & POLLIN) ? Ready::watch : Ready::output;
}

// Plays the script once for reference, then plays it again for each kill, up to a randomly chosen
// write. The trials share one documents folder, so they must run one after another, and each
// starts by clearing it. The reference must hold at least one write before killOnce is called, or
// there is nothing to draw from.
class Trials {
public:
    // The members are set in the order of their declaration: the folders, the lines and the
    // generator all read from the stored options, which therefore come first.
    explicit Trials(Options options)
        : _options(std::move(options)), _work(fs::absolute(_options.work)),
          _documents(_work / "documents"), _lines(linesOf(readWhole(_options.script))),
          _chance(_options.seed) {
        fs::create_directories(_work);
        clear(_documents);
        // Taken before the game has run at all; each launch after a kill is measured against it.
        _playersFiles = playersFilesIn(_documents);
    }

    Reference playThrough() {
        clear(_documents);
        Reference reference;
        // Starts after the folder is filled, so that making the player's files doesn't show up as
        // events.
        DirectoryWatch watch(_documents);
        Player player(playerOptions(_options.script, true));
        std::vector<FileEvent> events;
        int line = 0;
        // Ends a step: credits its finished writes to the last moment, then adds the new moment
        // with a snapshot. Writes before the first moment, or during a line that prepares the
        // game, are no targets.
        const auto close = [&](std::string name) {
            const WriteCount count = countWrites(events);
            events.clear();
            for (std::size_t place = 0; place < count.finished.size(); ++place)
                if (!reference.moments.empty() && !isPreparation(textOf(line)))
                    reference.writes.push_back({reference.moments.size() - 1,
                                                static_cast<int>(place) + 1,
                                                count.finished[place]});
            if (name.starts_with("line "))
                line = std::stoi(name.substr(5));
            reference.moments.push_back({std::move(name), line, snapshotOf(_documents)});
        };
        for (;;) {
            if (awaitEither(watch, player) == Ready::watch) {
                std::ranges::move(watch.take(), std::back_inserter(events));
                continue;
            }
            auto moment = player.nextMoment();
            // Takes what arrived between the wait and the announcement, which still belongs to the
            // step now ending.
            std::ranges::move(watch.take(), std::back_inserter(events));
            if (!moment)
                break;
            close(std::move(*moment));
            // The game stands still until this call, so the snapshot in close has to come first.
            player.goOn();
        }
        if (player.wait() != 0)
            throw std::runtime_error("the script failed without a kill; see " + logFile());
        // Gives the last step a closing moment too, so its writes also have a state to compare
        // with afterwards.
        close("end");
        return reference;
    }

    /// One kill, and the launch after it. Tells whether all was well.
    bool killOnce(int number, const Reference& reference) {
        const Write& target = reference.writes[std::uniform_int_distribution<std::size_t>(
            0, reference.writes.size() - 1)(_chance)];
        // Up to half as long again as the write took when nothing stopped it.
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
            target.duration * std::uniform_real_distribution<double>(0, 1.5)(_chance));
        // These two snapshots are the states that the saves may be in after the kill.
        const Moment& before = reference.moments[target.after];
        const Moment& after = reference.moments[target.after + 1];
        const std::string where = fmt::format("write {} after {} (line {}: {})", target.place,
                                              before.name, before.line, textOf(before.line));

        clear(_documents);
        std::vector<FileEvent> during;
        bool didStepEnd = false;
        {
            DirectoryWatch watch(_documents);
            Player player(playerOptions(_options.script, true));
            // How many moments have been announced. It equals target.after + 1 while the step with
            // the chosen write is running: for a write after moment 3, moments 0 to 3 have been
            // announced, which makes four.
            std::size_t moments = 0;
            for (bool isKilled = false; !isKilled;) {
                if (awaitEither(watch, player) == Ready::watch) {
                    auto events = watch.take();
                    // Events of other steps are taken and dropped, or they would be counted
                    // towards this one.
                    if (moments != target.after + 1)
                        continue;
                    std::ranges::move(events, std::back_inserter(during));
                    // The chosen write counts as begun once as many files have been created in
                    // this step as its place says.
                    const auto begun = std::ranges::count_if(during, [](const FileEvent& event) {
                        return event.kind == FileEvent::Kind::created;
                    });
                    if (begun >= target.place) {
                        spinFor(delay);
                        player.kill();
                        isKilled = true;
                    }
                    continue;
                }
                const auto moment = player.nextMoment();
                if (!moment)
                    return report(number, where, "the driver ended before the kill");
                // If the play strays from the reference, its snapshots no longer fit, so the trial
                // ends as a failure.
                if (*moment != reference.moments[moments].name)
                    return report(number, where, "the play went otherwise than before: " + *moment);
                if (++moments == target.after + 2) {
                    // The step ended before its write was reached: killed while it stands still.
                    didStepEnd = true;
                    player.kill();
                    isKilled = true;
                    continue;
                }
                player.goOn();
            }
            // The process must be gone before the remaining events are taken, so that the count
            // covers what it did up to its end.
            player.wait();
            std::ranges::move(watch.take(), std::back_inserter(during));
        }

        const WriteCount count = countWrites(during);
        const auto inStep = std::ranges::count(reference.writes, target.after, &Write::after);
        const bool isMidWrite = count.unfinished > 0;
        // With three writes in the step and a kill after the second rename, two are finished and
        // none is open: a kill between writes.
        const bool isBetweenWrites =
            !isMidWrite && static_cast<long>(count.finished.size()) < inStep && !didStepEnd;
        _midWrite += isMidWrite ? 1 : 0;
        _betweenWrites += isBetweenWrites ? 1 : 0;

        // Checked before the next launch, which may finish the interrupted batch.
        _journalsLeft += fs::exists(_documents / "saves.journal") ? 1 : 0;
        const Snapshot found = nextLaunchView();
        // Matching either state as a whole is enough; a mixture of old and new files matches
        // neither.
        if (found != before.documents && found != after.documents)
            return report(number, where,
                          fmt::format("the saves are neither those before the step ({} differ) "
                                      "nor those after it ({} differ)",
                                      differences(found, before.documents),
                                      differences(found, after.documents)));
        // Comes last because it works on the real folder and may change what the kill left there.
        return relaunch(number, where);
    }

    // Prints the tally and gives the exit status: 0 when no trial failed and at least one kill
    // landed during or between writes, 1 otherwise.
    int run() {
        const Reference reference = playThrough();
        if (reference.writes.empty())
            throw std::runtime_error("the script saves nothing to aim at");
        fmt::print("{} writes in {} moments to aim at\n", reference.writes.size(),
                   reference.moments.size());
        int failures = 0;
        for (int number = 1; number <= _options.kills; ++number)
            failures += killOnce(number, reference) ? 0 : 1;
        const int hits = _midWrite + _betweenWrites;
        fmt::print("{} kills: {} while a save was being written, {} between the writes of one "
                   "action, {} after the action's saves; {} left a batch half renamed; {} failed\n",
                   _options.kills, _midWrite, _betweenWrites, _options.kills - hits, _journalsLeft,
                   failures);
        if (_options.checksSystemCalls)
            failures += checkSystemCalls() ? 0 : 1;
        // A run that never caught the game saving proves nothing.
        return failures == 0 && hits > 0 ? 0 : 1;
    }

private:
    // Paced, the driver stops at each moment until goOn; otherwise it plays straight through.
    // Folder, seed and log are the same for each launch.
    PlayerOptions playerOptions(const std::string& script, bool isPaced) const {
        return {.drive = _options.drive,
                .script = script,
                .documents = _documents,
                .seed = _options.seed,
                .log = logFile(),
                .isPaced = isPaced};
    }

    std::string logFile() const { return _work / "driver.log"; }

    // Lines count from 1. Before the first numbered line the number is 0, and that or any number
    // past the end gives an empty text.
    const std::string& textOf(int line) const {
        static const std::string none;
        return line >= 1 && line <= static_cast<int>(_lines.size()) ? _lines[line - 1] : none;
    }

    static void spinFor(std::chrono::microseconds span) {
        // Sleeping would oversleep by about as long as a write takes.
        for (const auto end = Clock::now() + span; Clock::now() < end;) {
        }
    }

    bool relaunch(int number, const std::string& where) {
        // Plays the resume script on what the kill left. It must end with status 0, leave the
        // player's files as first made, and leave no file with ".damaged-" in its name.
        Player player(playerOptions(_options.resume, false));
        if (const int status = player.wait(); status != 0)
            return report(number, where,
                          fmt::format("the next launch failed ({}); see {}", status, logFile()));
        if (const std::string found = playersFilesIn(_documents); found != _playersFiles)
            return report(number, where, "the player's own files were changed:\n" + found);
        for (const auto& entry : fs::directory_iterator(_documents))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                return report(number, where,
                              "the next launch set aside " + entry.path().filename().string());
        return true;
    }

    // Prints the problem and keeps the plain files under the number of the kill, because the next
    // trial clears the folder. Returns false so that a caller can pass the failure straight on.
    bool report(int number, const std::string& where, const std::string& problem) {
        fmt::print("kill {}: at {}: {}\n", number, where, problem);
        const fs::path kept = _work / fmt::format("failed-{}", number);
        copyPlainFiles(_documents, kept);
        return false;
    }

    bool checkSystemCalls();

    /// What a launch would find, after finishing what a kill interrupted; on a copy, so that the
    /// real launch still has it to do.
    Snapshot nextLaunchView() const {
        const fs::path copy = _work / "copy";
        copyPlainFiles(_documents, copy);
        const auto opened = engine::Files::opening("", copy, orbivane::saveFiles::isDocumentName);
        return snapshotOf(copy);
    }

    Options _options;
    fs::path _work;
    fs::path _documents;
    std::vector<std::string> _lines;
    // Drawn from twice per kill, first for the write and then for the delay, so the choices depend
    // on the seed and on how many writes the reference has.
    std::mt19937_64 _chance;
    int _midWrite = 0;
    int _betweenWrites = 0;
    int _journalsLeft = 0;
    /// As they were made.
    std::string _playersFiles;
};

// Plays the script once without pauses under strace and reads from the trace whether each rename
// has a flush of the file before it and a flush of the folder after it. A play that fails, or one
// without any renames, doesn't pass.
bool Trials::checkSystemCalls() {
    clear(_documents);
    const std::string trace = _work / "calls.trace";
    PlayerOptions options = playerOptions(_options.script, false);
    // A flush names just a descriptor, so -y adds the path behind it, and -f also follows the
    // threads and child processes.
    options.wrapper = {
        "strace", "-f",  "-y", "-qq",
        "-o",     trace, "-e", "trace=openat,fsync,fdatasync,rename,renameat,renameat2"};
    Player player(options);
    if (const int status = player.wait(); status != 0) {
        fmt::print("the play under strace failed ({}); see {}\n", status, logFile());
        return false;
    }
    const SaveCalls calls = saveCallsIn(readWhole(trace), _documents);
    fmt::print("{} saves renamed into place: {} after flushing the file, {} followed by flushing "
               "the folder\n",
               calls.renames, calls.flushedFirst, calls.directoryFlushed);
    return calls.renames > 0 && calls.flushedFirst == calls.renames &&
           calls.directoryFlushed == calls.renames;
}

} // namespace
} // namespace kills

// The try block spans the whole function, so an exception from the trials ends in a message and
// status 1. CLI11_PARSE itself returns from here on bad options or a request for help.
int main(int argc, char** argv) try {
    kills::Options options;
    CLI::App command(
        "Kills the game at random moments while it saves, and checks its next launch.");
    command.add_option("--drive", options.drive, "The driver program")->required();
    command.add_option("--script", options.script, "The play, paced a line at a time")->required();
    command.add_option("--resume", options.resume, "The script of each launch after a kill")
        ->required();
    command.add_option("--work", options.work, "Where the saves and failed cases go")
        ->capture_default_str();
    command.add_option("--kills", options.kills, "How many")->capture_default_str();
    command.add_option("--seed", options.seed, "Decides where the kills land")
        ->capture_default_str();
    command.add_flag("--system-calls", options.checksSystemCalls,
                     "Also check under strace that each save is flushed and renamed");
    CLI11_PARSE(command, argc, argv);
    return kills::Trials(options).run();
} catch (const std::exception& error) {
    fmt::print(stderr, "kills: {}\n", error.what());
    return 1;
}
