#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Preferences.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace engine {
namespace {

class Documents : public ::testing::Test {
protected:
    TemporaryDirectory root;
    Files files{root.path() + "/resources", root.path() + "/documents"};
};

TEST_F(Documents, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
    ASSERT_FALSE(files.write("save", "old"));
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit tiny{8, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteError error = files.write("save", "far more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_TRUE(error);
    EXPECT_EQ(files.read(Directory::documents, "save"), "old");
    EXPECT_EQ(files.list(Directory::documents), std::vector<std::string>{"save"});
}

TEST_F(Documents, ABatchChangesTheDiskTogetherWhenItEnds) {
    ASSERT_FALSE(files.write("ship", "old ship"));
    ASSERT_FALSE(files.write("gone", "x"));
    const Files onDisk(root.path() + "/resources", root.path() + "/documents");
    {
        const Files::Batch outer(files);
        {
            const Files::Batch inner(files);
            ASSERT_FALSE(files.write("ship", "new ship"));
            ASSERT_FALSE(files.write("purse", "less"));
            files.remove("gone");
        }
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

TEST_F(Documents, ALaunchFinishesACommittedBatchAndDropsAnUnfinishedOne) {
    // As a process killed in the middle of each leaves them
    const std::pair<const char*, const char*> committed[] = {
        {"ship", "old ship"},
        {"ship.tmp", "new ship"},
        {"purse", "less"},
        {"gone", "x"},
        {"saves.journal", "write purse\nwrite ship\nremove gone\n"}};
    for (const auto& [name, content] : committed)
        ASSERT_FALSE(files.write(name, content));
    Files::opening(root.path() + "/resources", root.path() + "/documents");
    EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
    EXPECT_EQ(files.read(Directory::documents, "ship"), "new ship");

    ASSERT_FALSE(files.write("purse.tmp", "half"));
    Files::opening(root.path() + "/resources", root.path() + "/documents");
    EXPECT_EQ(files.list(Directory::documents), (std::vector<std::string>{"purse", "ship"}));
    EXPECT_EQ(files.read(Directory::documents, "purse"), "less");
}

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

TEST_F(Documents, ANameCannotLeaveItsDirectory) {
    ASSERT_FALSE(files.write("save", "mine"));
    EXPECT_FALSE(files.read(Directory::documents, "../documents/save"));
    EXPECT_TRUE(files.write("a/../../escaped", ""));
}

TEST_F(Documents, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    for (const char* damage : {"{\"app\":", "[1]"}) {
        ASSERT_FALSE(files.write("preferences.json", damage));
        Preferences preferences(files);
        EXPECT_TRUE(preferences.get("app", "lang").isNull());
        preferences.set("app", "lang", "pl");
    }
    EXPECT_EQ(Preferences(files).get("app", "lang").text(), "pl");
    EXPECT_EQ(files.read(Directory::documents, "preferences.json.damaged-1"), "{\"app\":");
    EXPECT_EQ(files.read(Directory::documents, "preferences.json.damaged-2"), "[1]");
}

TEST(Cipher, MatchesOpenSslAndRefusesDamagedLines) {
    const Cipher cipher("phrase");
    const std::string line = "gFBFbrlY/lJSYuvxesqOmVKQJ+12jDF7cX+RhjG1bRk=";
    EXPECT_EQ(cipher.encrypt("{\"energy\":200,\"food\":120}"), line);
    EXPECT_EQ(cipher.decrypt(line), "{\"energy\":200,\"food\":120}");
    EXPECT_FALSE(Cipher("another").decrypt(line));
    for (const std::string& damaged : {std::string(), line.substr(0, 20), std::string("????")})
        EXPECT_FALSE(cipher.decrypt(damaged)) << damaged;
}

} // namespace
} // namespace engine
