/*
 * Puts the handling of saved documents through interrupted writes, full disks, odd file kinds and
 * damaged content. Single writes replace a file whole. A batch collects its changes and commits
 * them through saves.journal, which the next launch finishes or sets aside. What cannot be used is
 * renamed with a .damaged-N ending instead of being lost. The tests prepare a folder with one
 * Files object, call launch() to stand for the next start of the game, and look at what is left.
 * Preferences and Cipher are checked at the end.
 */
#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Preferences.hpp"
#include "support/StandIns.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

/// The documents that these tests play the game's own.
bool isOwnName(std::string_view name) {
    // Launch touches journal entries and temporary files only for these names. The tests use
    // notes.txt, draft and others as the player's own files precisely because they are not in this
    // list.
    return name == "ship" || name == "purse" || name == "gone" || name == "planets" ||
           name == "save" || name == "preferences.json";
}

class Documents : public ::testing::Test {
protected:
    // Declared first, because the two members below are built from its path.
    TemporaryDirectory root;
    std::string documents = root.path() + "/documents";
    // Made without the recovery that opening() does, so a test can lay out leftovers and read them
    // back before or after a launch.
    Files files{root.path() + "/resources", documents, isOwnName};

    /// As the next launch finds them.
    Files launch() const {
        // Opening is the step that finishes or drops what an earlier run left; the tests often
        // call it for that effect alone and ignore the result.
        return Files::opening(root.path() + "/resources", documents, isOwnName);
    }
};

TEST_F(Documents, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
    // A write answers with an error that is true on failure, so false means that the file was
    // written.
    ASSERT_FALSE(files.write("save", "old"));
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered, to 8 bytes, so the process may raise it again afterwards.
    const rlimit tiny{8, normal.rlim_max};
    // By default this signal ends the process. Ignored, it lets the oversized write fail with an
    // error that the code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteError error = files.write("save", "far more than eight bytes");
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_TRUE(error);
    EXPECT_EQ(files.read(Directory::documents, "save"), "old");
    // No temporary file is left beside the old save.
    EXPECT_EQ(files.list(Directory::documents), std::vector<std::string>{"save"});
}

TEST_F(Documents, ABatchChangesTheDiskTogetherWhenItEnds) {
    ASSERT_FALSE(files.write("ship", "old ship"));
    ASSERT_FALSE(files.write("gone", "x"));
    // A second object on the same folder takes no part in the batch, so it shows what is really on
    // the disk.
    const Files onDisk(root.path() + "/resources", root.path() + "/documents");
    {
        const Files::Batch outer(files);
        {
            // The end of an inner batch commits nothing; the changes wait for the outermost one.
            const Files::Batch inner(files);
            ASSERT_FALSE(files.write("ship", "new ship"));
            ASSERT_FALSE(files.write("purse", "less"));
            files.remove("gone");
        }
        // Within the batch, files already answers with the pending changes, while the disk still
        // has the old ship, no purse and the file to be removed.
        EXPECT_EQ(files.read(Directory::documents, "ship"), "new ship");
        EXPECT_FALSE(files.exists(Directory::documents, "gone"));
        EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
        EXPECT_EQ(onDisk.read(Directory::documents, "ship"), "old ship");
        EXPECT_FALSE(onDisk.exists(Directory::documents, "purse"));
        EXPECT_TRUE(onDisk.exists(Directory::documents, "gone"));
    }
    EXPECT_EQ(onDisk.read(Directory::documents, "ship"), "new ship");
    EXPECT_EQ(onDisk.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
}

/// A journal as the game writes it: its entries, then a closing line with their digest.
std::string journalOf(std::string_view entries) {
    // The digest covers the entries with their line breaks, so a journal cut short or changed in
    // any entry no longer matches.
    return std::string(entries) + "end " + sha256(entries) + "\n";
}

// The journal is caught halfway. Purse has no .tmp file, so its rename counts as done; ship still
// waits in ship.tmp; gone is still to be removed. A launch does the remaining steps and then
// deletes the journal.
TEST_F(Documents, ALaunchFinishesACommittedBatchAndDropsAnUnfinishedOne) {
    // As a process killed in the middle of each leaves them
    const std::pair<std::string, std::string> committed[] = {
        {"ship", "old ship"},
        {"ship.tmp", "new ship"},
        {"purse", "less"},
        {"gone", "x"},
        {"saves.journal", journalOf("write purse\nwrite ship\nremove gone\n")}};
    for (const auto& [name, content] : committed)
        ASSERT_FALSE(files.write(name, content));
    launch();
    EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
    EXPECT_EQ(files.read(Directory::documents, "ship"), "new ship");

    // With no journal, a temporary file belongs to a write that never finished. It is dropped, and
    // purse keeps its last whole content.
    ASSERT_FALSE(files.write("purse.tmp", "half"));
    ASSERT_FALSE(files.write("purse.damaged-1.tmp", "half a copy"));
    launch();
    EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
    EXPECT_EQ(files.read(Directory::documents, "purse"), "less");
}

TEST_F(Documents, ALaunchRemovesOnlyTheTemporaryFilesOfTheGamesOwnDocuments) {
    // Each name comes close to one of the game's but is not: a strange name, a file in a subfolder
    // even when it is called ship, a damaged ending without a number, or nothing before .tmp.
    const std::string theirs[] = {"draft.tmp",     "mine/letter.tmp",    "mine/ship.tmp",
                                  "notes.txt.tmp", "ship.damaged-x.tmp", ".tmp"};
    for (const std::string& name : theirs)
        ASSERT_FALSE(files.write(name, "the player's"));
    ASSERT_FALSE(files.write("ship.tmp", "half a ship"));
    ASSERT_FALSE(files.write("preferences.json.tmp", "half the preferences"));
    // The name is one that the game uses, but the entry is a link, and launch leaves both the link
    // and its target alone.
    std::filesystem::create_symlink(documents + "/draft.tmp", documents + "/purse.tmp");
    launch();
    for (const std::string& name : theirs)
        EXPECT_EQ(files.read(Directory::documents, name), "the player's") << name;
    EXPECT_FALSE(files.exists(Directory::documents, "ship.tmp"));
    EXPECT_FALSE(files.exists(Directory::documents, "preferences.json.tmp"));
    EXPECT_TRUE(files.exists(Directory::documents, "purse.tmp")) << "a link is no file of ours";
}

TEST_F(Documents, AJournalThatTheGameDidNotWriteWholeIsSetAsideAndObeyedInNothing) {
    // In order: no closing line, a digest cut short, a digest of other entries, a line after the
    // end, a path that climbs out, an absolute path, a subfolder, a damaged copy and an unknown
    // verb. In the second, the entries take 25 characters and "end " 4 more, so a cut at 40 leaves
    // 11 of the digest.
    const std::string strays[] = {
        "remove ship\nremove purse\n",
        journalOf("remove ship\nremove purse\n").substr(0, 40),
        "remove ship\nremove purse\nend " + sha256("remove purse\n") + "\n",
        journalOf("remove ship\nremove purse\n") + "remove extra\n",
        journalOf("remove ship\nremove ../documents/purse\n"),
        journalOf("remove ship\nremove /tmp/purse\n"),
        journalOf("remove ship\nremove saves/purse\n"),
        journalOf("remove ship\nremove purse.damaged-1\n"),
        journalOf("remove ship\ndelete purse\n"),
        // Whole and well formed, but about a file that the game never writes
        journalOf("remove ship\nremove notes.txt\n"),
        journalOf("write notes.txt\nwrite ship\n"),
        journalOf("remove ship\nremove saves.journal\n"),
        journalOf("remove ship\nwrite notes.txt.damaged-1\n"),
    };
    // The journals set aside in earlier rounds stay in the folder, so the number goes up by one
    // each time.
    int setAside = 0;
    for (const std::string& stray : strays) {
        // Written again in each round, so every stray meets the same files.
        ASSERT_FALSE(files.write("ship", "ship"));
        ASSERT_FALSE(files.write("purse", "purse"));
        ASSERT_FALSE(files.write("purse.damaged-1", "old purse"));
        ASSERT_FALSE(files.write("notes.txt", "the player's notes"));
        // Were a journal with "write ship" obeyed, this content would replace the ship.
        ASSERT_FALSE(files.write("ship.tmp", "new ship"));
        ASSERT_FALSE(files.write("notes.txt.tmp", "the player's draft"));
        ASSERT_FALSE(files.write("saves.journal", stray));
        launch();
        // Most strays begin with a valid entry about ship. That it survives shows that the journal
        // is judged as a whole before any entry is carried out.
        EXPECT_EQ(files.read(Directory::documents, "ship"), "ship") << stray;
        EXPECT_EQ(files.read(Directory::documents, "purse"), "purse") << stray;
        EXPECT_EQ(files.read(Directory::documents, "purse.damaged-1"), "old purse") << stray;
        EXPECT_EQ(files.read(Directory::documents, "notes.txt"), "the player's notes") << stray;
        EXPECT_EQ(files.read(Directory::documents, "notes.txt.tmp"), "the player's draft") << stray;
        EXPECT_FALSE(files.exists(Directory::documents, "saves.journal")) << stray;
        EXPECT_EQ(
            files.read(Directory::documents, "saves.journal.damaged-" + std::to_string(++setAside)),
            stray);
    }
}

TEST_F(Documents, AFolderInTheJournalsPlaceIsSetAsideAtLaunchAndRefusesABatchInPlay) {
    ASSERT_FALSE(files.write("ship", "old ship"));
    ASSERT_FALSE(files.write("purse", "old purse"));
    // The folder is not empty, and the file in it ends in .tmp, so a launch that deleted or
    // cleaned the folder would be noticed.
    std::filesystem::create_directories(documents + "/saves.journal/inside");
    ASSERT_FALSE(writeFile(documents + "/saves.journal/inside/kept.tmp", "theirs"));

    const Files launched = launch();
    EXPECT_TRUE(std::filesystem::is_directory(documents + "/saves.journal.damaged-1"));
    EXPECT_TRUE(files.exists(Directory::documents, "saves.journal.damaged-1/inside/kept.tmp"));

    // A folder that comes while the game runs: the saves stay as they were, and it is told
    std::vector<std::string> failures;
    // Writes inside a batch report no error here; the failure arises when the batch ends, so it
    // reaches the game through this callback.
    launched.onFailedBatch(
        [&failures](const FileProblem& problem) { failures.push_back(problem.path); });
    // The first folder was moved away at launch, so the place is free for a new one.
    std::filesystem::create_directory(documents + "/saves.journal");
    {
        const Files::Batch step(launched);
        ASSERT_FALSE(launched.write("ship", "new ship"));
        ASSERT_FALSE(launched.write("purse", "new purse"));
    }
    EXPECT_EQ(files.read(Directory::documents, "ship"), "old ship");
    EXPECT_EQ(files.read(Directory::documents, "purse"), "old purse");
    // The new contents were dropped as well: no temporary file stays behind. Folders do not appear
    // in this list.
    EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
    // Two writes were lost with the batch, but it is reported once, with the path of the journal.
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_NE(failures[0].find("saves.journal"), std::string::npos) << failures[0];
}

/// Fails the test, by ending it, when a read waits for a pipe or reads an endless device.
class Deadline {
public:
    // Unless it is cancelled in time, the alarm's signal ends the process after 20 seconds.
    Deadline() { ::alarm(20); }
    // A process has a single alarm, and a copy's destructor would cancel it for the original too.
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() { ::alarm(0); }
};

// Goes through each kind of entry that can stand where a file belongs. Such an entry counts as
// existing but gives no content, and a write or a removal moves it aside unchanged.
TEST_F(Documents, WhatIsNoPlainFileReadsAsUnreadableAndIsSetAsideBeforeItIsReplaced) {
    using testing_support::describeEntry;
    for (const auto& [kind, make] : testing_support::standIns()) {
        SCOPED_TRACE(kind);
        // Starts from an empty folder for each kind, so the first copy set aside is again number
        // 1.
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        std::map<std::string, std::string> standing;
        for (const char* name : {"ship", "purse", "gone"}) {
            make(documents + "/" + name);
            // Described before the writes, to be compared with what is found under the .damaged-1
            // name.
            standing[name] = describeEntry(documents + "/" + name);
        }
        {
            const Deadline deadline;
            EXPECT_TRUE(files.exists(Directory::documents, "ship"));
            EXPECT_FALSE(files.read(Directory::documents, "ship"));
        }
        ASSERT_FALSE(files.write("ship", "new ship"));
        {
            // The batch has to set aside for a write and for a removal alike, while save is an
            // ordinary new file beside them.
            const Files::Batch step(files);
            ASSERT_FALSE(files.write("purse", "new purse"));
            files.remove("gone");
            ASSERT_FALSE(files.write("save", "new save"));
        }
        EXPECT_EQ(files.read(Directory::documents, "ship"), "new ship");
        EXPECT_EQ(files.read(Directory::documents, "purse"), "new purse");
        EXPECT_FALSE(files.exists(Directory::documents, "gone"));
        for (const char* name : {"ship", "purse", "gone"})
            EXPECT_EQ(describeEntry(documents + "/" + name + ".damaged-1"), standing[name]) << name;
    }
}

TEST_F(Documents, ALinkToAPlainFileIsWrittenThroughAndStays) {
    namespace fs = std::filesystem;
    // The player keeps these saves in a folder of his own, such as one that a cloud copies.
    const std::string cloud = root.path() + "/cloud";
    fs::create_directories(cloud);
    fs::create_directories(documents);
    for (const char* name : {"ship", "purse"}) {
        ASSERT_FALSE(writeFile(cloud + "/" + name, "old"));
        // The documents folder holds only links; the contents are in the other folder.
        fs::create_symlink(cloud + "/" + name, documents + "/" + name);
    }
    // Replacing the entry itself would turn the link into a plain file and leave the player's
    // folder with the old save, so the write has to reach the target.
    ASSERT_FALSE(files.write("ship", "new ship"));
    {
        const Files::Batch step(files);
        ASSERT_FALSE(files.write("purse", "new purse"));
        ASSERT_FALSE(files.write("save", "new save"));
        EXPECT_EQ(files.read(Directory::documents, "purse"), "new purse");
        // The target, too, stays unchanged until the batch ends.
        EXPECT_EQ(readFile(cloud + "/purse"), "old");
    }
    for (const char* name : {"ship", "purse"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_symlink(documents + "/" + name));
        EXPECT_EQ(readFile(cloud + "/" + name), std::string("new ") + name);
    }
    EXPECT_EQ(files.list(Directory::documents),
              (std::vector<std::string>{"purse", "save", "ship"}));
    // Neither temporary files nor the unlinked save end up in the linked folder.
    EXPECT_EQ(Files("", cloud).list(Directory::documents),
              (std::vector<std::string>{"purse", "ship"}));
    // A link to a plain file is a proper document, so nothing was set aside.
    EXPECT_TRUE(files.keptDocuments().empty());
}

TEST_F(Documents, WhatIsNoPlainFileInThePreferencesPlaceIsSetAside) {
    for (const auto& [kind, make] : testing_support::standIns()) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        make(documents + "/preferences.json");
        const std::string standing =
            testing_support::describeEntry(documents + "/preferences.json");
        {
            const Deadline deadline;
            Preferences preferences(files);
            // Preferences that cannot be read act as empty ones instead of stopping the game.
            EXPECT_TRUE(preferences.get("app", "lang").isNull());
            EXPECT_FALSE(preferences.set("app", "lang", "pl"));
        }
        // A new object reads the file again, which shows that the value reached the disk.
        EXPECT_EQ(Preferences(files).get("app", "lang").text(), "pl");
        EXPECT_EQ(testing_support::describeEntry(documents + "/preferences.json.damaged-1"),
                  standing);
    }
}

// A copy is made for each different content. Asking again with the content unchanged succeeds but
// adds no file, so two contents and three calls give two copies.
TEST_F(Documents, AFileDamagedInPartIsCopiedOnceForEachContent) {
    ASSERT_FALSE(files.write("planets", "first"));
    EXPECT_TRUE(files.keepCopy("planets"));
    EXPECT_TRUE(files.keepCopy("planets"));
    ASSERT_FALSE(files.write("planets", "second"));
    EXPECT_TRUE(files.keepCopy("planets"));
    EXPECT_FALSE(files.keepCopy("missing"));

    EXPECT_EQ(files.list(Directory::documents),
              (std::vector<std::string>{"planets", "planets.damaged-1", "planets.damaged-2"}));
    EXPECT_EQ(files.read(Directory::documents, "planets.damaged-2"), "second");
}

#if defined(__x86_64__)
// The kill needs the number of the call that the child is making, which is read from its registers.
long systemCallOf(pid_t stopped) {
    // The kernel keeps the call's number in orig_rax, since rax itself is overwritten with the
    // result.
    user_regs_struct registers{};
    ::ptrace(PTRACE_GETREGS, stopped, nullptr, &registers);
    return static_cast<long>(registers.orig_rax);
}

/// Runs `work` in a child process that is killed as it starts its rename number `renames`
/// (counted from 1). Answers whether the kill came before `work` was done.
std::optional<bool> killedAtRename(int renames, const std::function<void()>& work) {
    // The child asks to be traced and stops itself before the work starts, so the parent can set
    // its options without losing a rename.
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An empty answer means that tracing is not possible here, which the caller tells apart from a
    // child that finished. With PTRACE_O_EXITKILL the child cannot outlive the test.
    if (!WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return std::nullopt;
    // Each system call stops the child twice, at its entry and at its return. The first such stop
    // after SIGSTOP is an entry.
    bool isEntry = true;
    for (int seen = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        // The work ended before it reached the requested rename, so there was nothing to kill.
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        // A stop at a system call, as told apart from a signal by PTRACE_O_TRACESYSGOOD
        if (WSTOPSIG(status) != (SIGTRAP | 0x80))
            continue;
        const long call = systemCallOf(child);
        const bool isRename = call == SYS_rename || call == SYS_renameat || call == SYS_renameat2;
        // The counter rises only at the entry of a rename. With renames at 2, the first rename has
        // been done and the second has not when the child dies.
        if (isEntry && isRename && ++seen == renames) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
        // Signal stops skip this line, so the switching between entry and return stays in step.
        isEntry = !isEntry;
    }
}

// Kills a batch of two writes at its first rename, then at its second, and so on. After each kill,
// the next launch must find both old files or both new ones, never one of each.
TEST_F(Documents, ABatchKilledAtAnyOfItsRenamesComesBackWholeOrNotAtAll) {
    const std::vector<std::string> before{"old purse", "old ship"};
    const std::vector<std::string> after{"new purse", "new ship"};
    const auto contents = [this] {
        // Launches before reading, so the recovery has already worked on what the kill left.
        const Files launched = launch();
        return std::vector<std::string>{launched.read(Directory::documents, "purse").value_or(""),
                                        launched.read(Directory::documents, "ship").value_or("")};
    };
    for (int renames = 1;; ++renames) {
        // Puts both old files back, since the round before may have ended with the new ones.
        ASSERT_FALSE(files.write("purse", before[0]));
        ASSERT_FALSE(files.write("ship", before[1]));
        const auto wasKilled = killedAtRename(renames, [this, &after] {
            const Files::Batch step(files);
            (void)files.write("purse", after[0]);
            (void)files.write("ship", after[1]);
        });
        // This tests for an empty answer, not for false; false ends the loop further down.
        if (!wasKilled)
            GTEST_SKIP() << "this system does not let a process trace its child";
        const auto found = contents();
        EXPECT_TRUE(found == before || found == after)
            << "killed at rename " << renames << ": " << found[0] << ", " << found[1];
        // The child finished without reaching this rename, so every earlier one has been tried.
        if (!*wasKilled)
            break;
    }
}
#endif

TEST_F(Documents, ANameCannotLeaveItsDirectory) {
    ASSERT_FALSE(files.write("save", "mine"));
    // The path leads back to a file that exists, so it is refused for its form and not because
    // nothing is there.
    EXPECT_FALSE(files.read(Directory::documents, "../documents/save"));
    // Climbing out after entering a folder is caught as well, and a write answers with an error.
    EXPECT_TRUE(files.write("a/../../escaped", ""));
}

TEST_F(Documents, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    // The first text breaks off and is not JSON. The second is whole JSON but a list, which cannot
    // hold the preferences either.
    for (const char* damage : {"{\"app\":", "[1]"}) {
        ASSERT_FALSE(files.write("preferences.json", damage));
        Preferences preferences(files);
        EXPECT_TRUE(preferences.get("app", "lang").isNull());
        // Setting a value replaces the file, so the damaged content has to be put aside by then.
        preferences.set("app", "lang", "pl");
    }
    EXPECT_EQ(Preferences(files).get("app", "lang").text(), "pl");
    EXPECT_EQ(files.read(Directory::documents, "preferences.json.damaged-1"), "{\"app\":");
    // The second round found the number 1 taken, so both damaged contents are kept.
    EXPECT_EQ(files.read(Directory::documents, "preferences.json.damaged-2"), "[1]");
}

TEST(Cipher, MatchesOpenSslAndRefusesDamagedLines) {
    const Cipher cipher("phrase");
    const std::string line = "gFBFbrlY/lJSYuvxesqOmVKQJ+12jDF7cX+RhjG1bRk=";
    // The comparison with a fixed line works because encryption gives the same line for the same
    // phrase and text.
    EXPECT_EQ(cipher.encrypt("{\"energy\":200,\"food\":120}"), line);
    EXPECT_EQ(cipher.decrypt(line), "{\"energy\":200,\"food\":120}");
    EXPECT_FALSE(Cipher("another").decrypt(line));
    // An empty line, one cut short and one of odd characters give no text at all, not a part of
    // it.
    for (const std::string& damaged : {std::string(), line.substr(0, 20), std::string("????")})
        EXPECT_FALSE(cipher.decrypt(damaged)) << damaged;
}

} // namespace
} // namespace engine
