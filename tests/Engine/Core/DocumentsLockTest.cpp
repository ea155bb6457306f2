/*
 * Checks that a documents folder can be held by one lock at a time, whether the rival is in the
 * same process or another. The lock goes with the object or with the death of its process. A
 * folder that cannot be reached is refused, and an empty name means that no lock is taken.
 */
#include "Engine/Core/DocumentsLock.hpp"
#include "Engine/Core/Files.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

/// A process that holds the folder until it is killed.
pid_t holdInAnotherProcess(const std::string& folder) {
    // The pipe tells the parent when the child has the lock; without it the parent might try the
    // folder too early.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // Held while the child sleeps in pause(), so only a signal can end it.
        const DocumentsLock lock(folder);
        (void)::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    // Blocks until the child has written its byte, which it does after taking the lock.
    char answer = 0;
    (void)::read(ready[0], &answer, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

TEST(DocumentsLock, KeepsOutASecondCopyUntilTheFirstEndsHoweverItEnds) {
    const TemporaryDirectory documents;
    {
        const DocumentsLock first(documents.path());
        EXPECT_TRUE(first.isHeld());
        // A second lock is refused even inside the process that holds the first.
        EXPECT_THROW(DocumentsLock second(documents.path()), AlreadyRunning);
    }
    // The first lock ended with its block, so the folder is free again.
    EXPECT_NO_THROW(DocumentsLock again(documents.path()));

    const pid_t other = holdInAnotherProcess(documents.path());
    ASSERT_GT(other, 0);
    EXPECT_THROW(DocumentsLock second(documents.path()), AlreadyRunning);
    // As a game killed by the system leaves it
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    // SIGKILL lets no destructor run, so the system itself has to release the lock.
    EXPECT_NO_THROW(DocumentsLock after(documents.path()));
    EXPECT_TRUE(Files("", documents.path()).list(Directory::documents).empty())
        << "the lock needs no file";
}

TEST(DocumentsLock, AFolderThatCannotBeReachedIsRefusedAndNothingIsMadeForIt) {
    namespace fs = std::filesystem;
    const TemporaryDirectory home;
    const std::string cloud = home.path() + "/cloud/Orbivane";
    const std::string link = home.path() + "/Orbivane";
    // The target is never created, so the link leads nowhere.
    fs::create_symlink(cloud, link);
    // Tries the link itself and a folder below it; both must be refused without creating the
    // target or replacing the link.
    for (const std::string& folder : {link, link + "/deeper"}) {
        SCOPED_TRACE(folder);
        try {
            const DocumentsLock lock(folder);
            ADD_FAILURE() << "taken";
        } catch (const UnreachableDocuments& refusal) {
            EXPECT_EQ(refusal.folder(), folder);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_FALSE(fs::exists(home.path() + "/cloud"));
    }
}

TEST(DocumentsLock, IsNotTakenWithoutAFolder) {
    const DocumentsLock none("");
    EXPECT_FALSE(none.isHeld());
}

} // namespace
} // namespace engine
