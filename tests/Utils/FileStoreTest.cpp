/*
 * Checks what a file store does when saving could destroy something: an empty record over a good
 * save, and a new record over a damaged file. The fixture makes the temporary directory first,
 * since the runtime takes its path as the documents directory, and the store works through that
 * runtime.
 */
#include "Utils/FileStore.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Native/Native.hpp"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

using engine::Directory;
using engine::files;

class FileStoreTest : public ::testing::Test {
protected:
    FileStoreTest() { engine::diagnostics().setQuiet(true); }

    engine::TemporaryDirectory root;
    engine::Runtime runtime{{.documentsDirectory = root.path()}};
    SaveStore store;
    const Record progress = Record::map({{"visits", 2}, {"id", "2"}});
};

TEST_F(FileStoreTest, SavingNothingLeavesTheFile) {
    store.saveObject("save", progress);
    store.saveObject("save", Record());
    EXPECT_EQ(store.loadObject("save"), progress);
}

TEST_F(FileStoreTest, ADamagedFileThatCannotBeMovedIsNotWrittenOverEither) {
    // The name leaves room for the temporary file's suffix, but not for that of a damaged one.
    const std::string name(250, 's');
    ASSERT_FALSE(files().write(name, "garbled"));
    EXPECT_TRUE(store.loadObject(name).isNull());

    // The load above found a damaged file, so both saving and removing must now leave it as it is
    // and raise an alert.
    store.saveObject(name, progress);
    store.removeFile(name);
    EXPECT_EQ(files().read(Directory::documents, name), "garbled");
    ASSERT_TRUE(engine::native().currentAlert());
    EXPECT_EQ(engine::native().currentAlert()->title, fileErrorTitle());

    // Once the damaged file is gone, the same name can be saved to again.
    files().remove(name);
    store.saveObject(name, progress);
    EXPECT_EQ(store.loadObject(name), progress);
}

} // namespace
} // namespace orbivane
