/*
 * Tests reading files below a root folder, both directly and through read handles that report by
 * event on a later scheduler turn, and the rule that decides which relative paths are accepted. A
 * shared helper starts reads and records their results, and the tests decide when the scheduler
 * runs. A handle has to stay alive until that turn, because dropping it cancels the read.
 */
#include "platform/core/Scheduler.h"
#include "platform/storage/FileNames.h"
#include "platform/storage/PackagedFiles.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::StorageTestDir;

namespace {

// Members are built in order, each from those above it: the scheduler needs the clock, and the
// file reader needs the folder and the scheduler. The listeners capture this, so the object must
// stay in place while reads are pending.
struct Reads {
    StorageTestDir dir;
    ManualClock clock;
    Scheduler scheduler{clock};
    PackagedFiles files{dir.path(), scheduler};
    std::vector<std::string> completed;
    std::vector<std::string> errors;

    Reads() {
        // The file reader already exists when these files are written, so they have to be looked
        // up when a read is made.
        std::filesystem::create_directories(dir / "levels");
        StorageTestDir::writeFile(dir / "levels" / "level_01.txt", "header\nrow\n");
    }
    // The caller owns the returned handle. Listeners are added after read() has returned, which
    // works because no event is sent inside that call.
    std::unique_ptr<FileRead> start(const std::string& path) {
        auto read = files.read(path);
        read->addEventListener(Event::COMPLETE, [this](Event& e) {
            completed.push_back(static_cast<FileEvent&>(e).text());
        });
        read->addEventListener(FileEvent::IO_ERROR, [this](Event& e) {
            // Records the path and not a message, so a test can compare the errors directly with
            // what it asked for.
            errors.push_back(static_cast<FileEvent&>(e).path());
        });
        return read;
    }
};

} // namespace

TEST(PackagedFiles, AReadCompletesOnALaterLoopTurnOnly) {
    Reads r;
    auto read = r.start("levels/level_01.txt");
    EXPECT_TRUE(r.completed.empty()) << "never inside the call";
    EXPECT_TRUE(read->pending());
    // The clock is not advanced: the read is due at once but still waits for a turn of the loop.
    r.scheduler.runDue();
    EXPECT_EQ(r.completed, std::vector<std::string>{"header\nrow\n"});
    EXPECT_FALSE(read->pending());
    r.scheduler.runDue();
    EXPECT_EQ(r.completed.size(), 1u) << "one event per read";
}

TEST(PackagedFiles, ACancelledOrDroppedReadSendsNothing) {
    Reads r;
    auto cancelled = r.start("levels/level_01.txt");
    cancelled->cancel();
    auto dropped = r.start("levels/level_01.txt");
    // Destroys the handle while its read is still queued. The queued work must not reach the
    // object that is gone.
    dropped.reset();
    r.scheduler.runDue();
    EXPECT_TRUE(r.completed.empty());
    EXPECT_TRUE(r.errors.empty());
}

TEST(PackagedFiles, UnsafeAndMissingPathsFailWithAnErrorOnTheNextTurn) {
    Reads r;
    // A real file in the root's parent folder. "levels/../../outside.txt" leads to it, so
    // following that path would produce text and not an error.
    StorageTestDir::writeFile(r.dir.path().parent_path() / "outside.txt", "secret");
    std::vector<std::string> paths = {"../x",
                                      "/etc/passwd",
                                      "levels/../../outside.txt",
                                      "levels\\level_01.txt",
                                      "",
                                      "levels/missing.txt",
                                      "levels"};
    // Keeps every handle alive until the scheduler runs; otherwise the reads would be cancelled
    // and no errors would arrive.
    std::vector<std::unique_ptr<FileRead>> reads;
    for (const auto& p : paths)
        reads.push_back(r.start(p));
    EXPECT_TRUE(r.errors.empty());
    r.scheduler.runDue();
    // One error per request, in the order asked, with each path as the caller wrote it. The last
    // is a folder that exists but is not a file.
    EXPECT_EQ(r.errors, paths);
    EXPECT_TRUE(r.completed.empty());
    std::filesystem::remove(r.dir.path().parent_path() / "outside.txt");
}

TEST(PackagedFiles, ReadNowGivesTheFileAtOnceAndRefusesUnsafePaths) {
    Reads r;
    EXPECT_EQ(r.files.readNow("levels/level_01.txt"), "header\nrow\n");
    // A refused path and a missing file both give nullopt, so the caller cannot tell them apart.
    EXPECT_EQ(r.files.readNow("../x"), std::nullopt);
    EXPECT_EQ(r.files.readNow("/etc/passwd"), std::nullopt);
    EXPECT_EQ(r.files.readNow("levels/none.txt"), std::nullopt);
}

TEST(FileNames, OnlyPlainRelativePathsAreSafe) {
    struct Case {
        const char* path;
        bool safe;
    };
    // The rule looks at whole path segments. "a/../b" is refused although it would stay inside the
    // root, while "..hidden" passes because the segment merely starts with two dots.
    for (const Case& c : std::initializer_list<Case>{{"levels/level_07.txt", true},
                                                     {"a", true},
                                                     {"images/backgrounds/bg_blue.jpg", true},
                                                     {"..", false},
                                                     {"a/..", false},
                                                     {"a/../b", false},
                                                     {"./a", false},
                                                     {"a//b", false},
                                                     {"a/", false},
                                                     {"/a", false},
                                                     {"a\\b", false},
                                                     {"", false},
                                                     {"..hidden", true}})
        EXPECT_EQ(isSafeRelativePath(c.path), c.safe) << c.path;
    // The length is given because a plain C string would end at the zero byte and be judged as
    // "a", which is accepted.
    EXPECT_FALSE(isSafeRelativePath(std::string_view("a\0b", 3)));
}
