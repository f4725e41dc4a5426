/*
 * Drives LevelDataLoader with fixture files and a scheduler turned by hand. A load queues a read,
 * the next turn delivers it, and the loader then passes the header line to the level, keeps the
 * rows and sends either complete or an error. Because nothing finishes until a test turns the
 * scheduler, a test can close the loader or ask for another level while a read is still running.
 * The loader remembers which level it holds, and that decides whether a further load answers at
 * once, waits or reads again.
 */
#include "games/gorvix/data/Level.h"
#include "games/gorvix/data/LevelDataLoader.h"
#include "platform/core/Scheduler.h"

#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using testsupport::GameDataTestBed;

namespace {

// The first row ends in three spaces, so trimming anywhere on the way would show up as a
// difference.
const std::vector<std::string> ROWS = {"#####   ", "#! . v  ", "########"};

// The order of the members matters: the scheduler uses the clock, the files use the scheduler and
// the loader uses the files. They are built in this order and destroyed in reverse.
struct LoaderBed {
    GameDataTestBed bed;
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::PackagedFiles files{GORVIX_FIXTURES, scheduler};
    LevelDataLoader loader{files};
    int completes = 0;
    std::vector<std::string> errors;

    LoaderBed() {
        loader.addEventListener(platform::Event::COMPLETE,
                                [this](platform::Event&) { ++completes; });
        // The error event is a FileEvent, so the cast gives the path of the file that failed.
        loader.addEventListener(LevelDataLoader::IO_ERROR, [this](platform::Event& e) {
            errors.push_back(static_cast<platform::FileEvent&>(e).path());
        });
    }
    std::unique_ptr<Level> level(const std::string& file) {
        return std::make_unique<Level>(bed.store(), "levels/" + file);
    }
    // Delivers the reads that are due; without this call a started load stays pending.
    void turn() { scheduler.runDue(); }
};

} // namespace

TEST(LevelDataLoader, ReadsTheHeaderIntoTheLevelAndKeepsTheRowsUntrimmed) {
    LoaderBed b;
    auto level = b.level("level_01.txt");
    EXPECT_EQ(b.loader.width(), 0u);
    EXPECT_EQ(b.loader.height(), 0u);
    EXPECT_TRUE(b.loader.data().empty());
    b.loader.load(*level);
    // Callers can add listeners or call close() after load() returns and still be ahead of the
    // first completion.
    EXPECT_EQ(b.completes, 0) << "a read completes on a later turn";
    b.turn();
    EXPECT_EQ(b.completes, 1);
    EXPECT_EQ(level->maxTime(), 145u);
    EXPECT_EQ(b.loader.data(), ROWS);
    EXPECT_EQ(b.loader.width(), 8u) << "trailing spaces are cells";
    EXPECT_EQ(b.loader.height(), 3u);
}

TEST(LevelDataLoader, LineEndsDecideTheRows) {
    struct Case {
        const char* file;
        std::vector<std::string> rows;
    };
    // A row counts when a line feed ends it. The file without a final one therefore yields two
    // rows instead of three, and the carriage returns of the other file do not become cells.
    for (const Case& c : {Case{"crlf.txt", ROWS}, Case{"no_final_lf.txt", {ROWS[0], ROWS[1]}}}) {
        LoaderBed b;
        auto level = b.level(c.file);
        b.loader.load(*level);
        b.turn();
        EXPECT_EQ(b.completes, 1) << c.file;
        EXPECT_EQ(b.loader.data(), c.rows) << c.file;
        EXPECT_EQ(level->maxTime(), 145u) << c.file;
    }
}

TEST(LevelDataLoader, ReloadingTheHeldLevelCompletesAtOnceWithoutAReadOrANewHeader) {
    LoaderBed b;
    auto level = b.level("level_01.txt");
    int headers = 0;
    // Counts header changes: a second parse of the same header would raise this to 2.
    level->addEventListener(ILevel::LEVEL_DATA_CHANGE, [&](platform::Event&) { ++headers; });
    b.loader.load(*level);
    b.turn();
    // The level is already held, so complete is sent before load() returns. A caller must have its
    // listener ready before calling.
    b.loader.load(*level);
    EXPECT_EQ(b.completes, 2) << "complete is sent inside load";
    EXPECT_FALSE(b.scheduler.hasPendingWork()) << "no new read";
    EXPECT_EQ(headers, 1);
}

TEST(LevelDataLoader, LoadingTheLevelBeingReadWaitsForThatRead) {
    LoaderBed b;
    auto level = b.level("level_01.txt");
    b.loader.load(*level);
    b.loader.load(*level);
    b.turn();
    // The second turn gives a wrongly queued second read the chance to finish, which would raise
    // the count to 2.
    b.turn();
    EXPECT_EQ(b.completes, 1);
}

TEST(LevelDataLoader, AfterCloseDuringAReadTheLevelIsReadAgain) {
    LoaderBed b;
    auto level = b.level("level_01.txt");
    b.loader.load(*level);
    b.loader.close();
    b.turn();
    // The closed read reaches neither the listeners nor the level, whose time is still 0. The
    // level must not count as held either, or the next load would complete without rows.
    EXPECT_EQ(b.completes, 0);
    EXPECT_EQ(level->maxTime(), 0u);
    b.loader.load(*level);
    b.turn();
    EXPECT_EQ(b.completes, 1);
    EXPECT_EQ(b.loader.data(), ROWS);
}

TEST(LevelDataLoader, CloseKeepsTheRowsAlreadyRead) {
    LoaderBed b;
    auto level = b.level("level_01.txt");
    b.loader.load(*level);
    b.turn();
    b.loader.close();
    EXPECT_EQ(b.loader.data(), ROWS);
    b.loader.load(*level);
    // Closing ends a running read but does not forget a finished one, so this load completes at
    // once without a turn.
    EXPECT_EQ(b.completes, 2);
}

TEST(LevelDataLoader, AnotherLevelDropsTheRowsAndTheRunningRead) {
    LoaderBed b;
    auto first = b.level("level_01.txt");
    auto second = b.level("level_02.txt");
    b.loader.load(*first);
    b.turn();
    b.loader.load(*second);
    // The old rows go as soon as another level is asked for, not when its file arrives, so nobody
    // reads the first level's grid as the second's.
    EXPECT_TRUE(b.loader.data().empty());
    auto third = b.level("crlf.txt");
    b.loader.load(*third);
    // Three reads have been started since the first level finished, and each new load drops the
    // one before. One turn thus completes just the last, taking the count from 1 to 2.
    b.loader.load(*second);
    b.turn();
    EXPECT_EQ(b.completes, 2);
    EXPECT_EQ(b.loader.data(), std::vector<std::string>{"!v"});
    EXPECT_EQ(second->maxTime(), 150u);
    EXPECT_EQ(third->maxTime(), 0u) << "the dropped read never reached its level";
}

TEST(LevelDataLoader, AnUnreadableFileOrHeaderEndsWithAnErrorAndIsTriedAgain) {
    // A file that is absent, one with a bad header and one without a complete line all end the
    // same way: one error with the path, no complete and no data.
    for (const char* file : {"missing.txt", "bad_header.txt", "no_line.txt"}) {
        LoaderBed b;
        auto level = b.level(file);
        b.loader.load(*level);
        b.turn();
        EXPECT_EQ(b.completes, 0) << file;
        EXPECT_EQ(b.errors, std::vector<std::string>{std::string("levels/") + file}) << file;
        EXPECT_FALSE(b.loader.hasData()) << file;
        // A failed level is not remembered as held, so a repeated load produces a second error
        // instead of a false complete.
        b.loader.load(*level);
        b.turn();
        EXPECT_EQ(b.errors.size(), 2u) << file << ": a second try reads again";
    }
}

// Writes grids around the limits and loads them. The largest allowed size is played in full; one
// more column or one more row is refused, even when the other side is small.
TEST(LevelDataLoader, GridsOverTheSizeLimitAreRefusedNamingTheFile) {
    const std::string header = R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})";
    auto grid = [&](std::size_t cols, std::size_t rows) {
        std::string text = header + "\n";
        for (std::size_t r = 0; r < rows; ++r)
            text += std::string(cols, '.') + "\n";
        return text;
    };
    struct Case {
        std::size_t cols, rows;
        bool played;
    };
    const auto maxCols = LevelDataLoader::MAX_COLUMNS, maxRows = LevelDataLoader::MAX_ROWS;
    for (Case c :
         {Case{maxCols, maxRows, true}, Case{maxCols + 1, 10, false}, Case{16, maxRows + 1, false},
          Case{1000, 1000, false}, Case{1, 1000000, false}}) {
        testsupport::StorageTestDir dir;
        std::filesystem::create_directories(dir / "levels");
        // The file is complete on disk before the loader is built over this folder.
        testsupport::StorageTestDir::writeFile(dir / "levels/big.txt", grid(c.cols, c.rows));
        GameDataTestBed bed;
        platform::ManualClock clock;
        platform::Scheduler scheduler{clock};
        platform::PackagedFiles files{dir.path(), scheduler};
        LevelDataLoader loader{files};
        int completes = 0;
        std::string message;
        loader.addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completes; });
        loader.addEventListener(LevelDataLoader::IO_ERROR, [&](platform::Event& e) {
            message = static_cast<platform::FileEvent&>(e).message();
        });
        Level level(bed.store(), "levels/big.txt");
        loader.load(level);
        scheduler.runDue();
        const std::string name = std::to_string(c.cols) + " x " + std::to_string(c.rows);
        EXPECT_EQ(completes, c.played ? 1 : 0) << name;
        EXPECT_EQ(loader.hasData(), c.played) << name;
        if (c.played) {
            EXPECT_EQ(loader.width(), c.cols);
            EXPECT_EQ(loader.height(), c.rows);
        } else {
            // The message, not just the event's path, must name the file.
            EXPECT_NE(message.find("levels/big.txt"), std::string::npos) << message;
        }
    }
}
