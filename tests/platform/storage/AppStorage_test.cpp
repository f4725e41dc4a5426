/*
 * Checks that stored files are replaced whole or not at all. A write goes to a temporary file with
 * ".tmp" added to the name, which is then renamed over the target, and the tests block each of
 * these two steps in turn. Failures are reported by return value: false from write, and an empty
 * optional from read.
 */
#include "platform/storage/AppStorage.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::StorageTestDir;

TEST(AppStorage, WriteReplacesTheWholeFileAndReadGivesItBack) {
    StorageTestDir dir;
    AppStorage storage(dir / "data");
    EXPECT_FALSE(storage.exists("qvappstats.qvs"));
    EXPECT_EQ(storage.read("qvappstats.qvs"), std::nullopt);
    ASSERT_TRUE(storage.write("qvappstats.qvs", "a long first version of the file"));
    // The length is passed because the text holds a zero byte, where a plain C string would end
    // after 5 of the 9 bytes. Being shorter than the 32 bytes written before, it would also show
    // any leftover of the old content.
    ASSERT_TRUE(storage.write("qvappstats.qvs", std::string("short\0bin", 9)));
    EXPECT_EQ(storage.read("qvappstats.qvs"), std::string("short\0bin", 9));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "qvappstats.qvs.tmp"));
    EXPECT_TRUE(storage.remove("qvappstats.qvs"));
    EXPECT_FALSE(storage.exists("qvappstats.qvs"));
}

TEST(AppStorage, AFailedWriteLeavesTheOldFileWholeAndReportsFalse) {
    StorageTestDir dir;
    AppStorage storage(dir.path());
    ASSERT_TRUE(storage.write("dev_id.txt", "old id"));
    // The temporary file cannot be made: a folder already has its name.
    std::filesystem::create_directory(dir / "dev_id.txt.tmp");
    // The write stops at its first step, before the old file is touched.
    EXPECT_FALSE(storage.write("dev_id.txt", "new id"));
    EXPECT_EQ(storage.read("dev_id.txt"), "old id");
}

TEST(AppStorage, AFailedRenameLeavesTheOldFileWholeAndNoTemporaryBehind) {
    StorageTestDir dir;
    AppStorage storage(dir.path());
    // A non-empty folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(dir / "dev_id.txt" / "inside");
    // Here the temporary file can be written and the rename is what fails, so the write has to
    // clean up after itself.
    EXPECT_FALSE(storage.write("dev_id.txt", "new id"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "dev_id.txt" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir / "dev_id.txt.tmp"));
}

TEST(AppStorage, UnsafeNamesAreRefused) {
    StorageTestDir dir;
    AppStorage storage(dir / "data");
    EXPECT_FALSE(storage.write("../escaped.txt", "x"));
    EXPECT_FALSE(storage.write("/tmp/escaped.txt", "x"));
    // The first name, taken from the data folder, would have landed here.
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped.txt"));
    EXPECT_EQ(storage.read("../data/x"), std::nullopt);
}
