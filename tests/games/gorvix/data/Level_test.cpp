/*
 * Checks how a level turns its header into a time limit and star thresholds, scores a win and
 * keeps its record in the store. The order of calls matters: load() reads the stored record and
 * permits later writing, the header supplies the times, and a win is scored from them. Scores and
 * best values live in a statistics object that is created on first need and announces its own
 * point changes. Stored JSON is compared whole, so the key names and default values are part of
 * what is fixed here.
 */
#include "games/gorvix/data/Level.h"

#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using nlohmann::json;
using testsupport::GameDataTestBed;

namespace {

// Gives a limit of 145, which is 55 plus a fixed 90, with three stars from 145 - 12 = 133 seconds
// left and two from 145 - 30 = 115.
const json LEVEL_01 = json::parse(R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})");

// A level ready to be played and stored. The bed comes first because the level is built on its
// store.
struct LoadedLevel {
    GameDataTestBed bed;
    Level level{bed.store(), "levels/level_01.txt"};
    LoadedLevel(const json& header = LEVEL_01) {
        // Has to be called or nothing the level does would reach the store; the header alone does
        // not permit writing.
        level.load();
        level.parseJSON(header);
    }
};

} // namespace

TEST(Level, HeaderGivesTheTimeAndTheStarTable) {
    LoadedLevel l;
    EXPECT_EQ(l.level.maxTime(), 145u);
    struct Case {
        std::uint32_t timeLeft, stars;
    };
    // Each threshold belongs to the better side: 133 still gives three stars and 132 two, 115
    // gives two and 114 one. Time above the limit also gives three, and one star is the least.
    for (Case c : {Case{145, 3}, Case{1000, 3}, Case{133, 3}, Case{132, 2}, Case{115, 2},
                   Case{114, 1}, Case{0, 1}})
        EXPECT_EQ(l.level.milestoneAt(c.timeLeft), c.stars) << "time left " << c.timeLeft;
}

TEST(Level, BeforeAHeaderTheLevelHasNoTimeAndGivesOneStar) {
    GameDataTestBed bed;
    Level level(bed.store(), "levels/level_01.txt");
    EXPECT_EQ(level.maxTime(), 0u);
    EXPECT_EQ(level.milestoneAt(0), 1u);
    // This differs from an empty header, which also gives a limit of 0 but awards three stars
    // because its thresholds are 0.
    EXPECT_EQ(level.milestoneAt(100), 1u);
}

TEST(Level, HeaderTextIsParsedAndAnnouncedAndBadTextRefused) {
    GameDataTestBed bed;
    Level level(bed.store(), "levels/level_01.txt");
    int changes = 0;
    level.addEventListener(ILevel::LEVEL_DATA_CHANGE, [&](platform::Event&) { ++changes; });
    // These are JSON strings, so their text is parsed in turn. Text that isn't JSON and text that
    // holds an array are both refused, without a change event.
    EXPECT_FALSE(level.parseJSON(json("timeMax: 55")));
    EXPECT_FALSE(level.parseJSON(json("[1, 2]")));
    EXPECT_FALSE(level.parseJSON(
        json(R"({"timeMax":55,"x":)" + std::string(10000, '[') + std::string(10000, ']') + "}")))
        << "a header nested too deeply is refused";
    EXPECT_EQ(changes, 0);
    // The keys come in another order than in LEVEL_01 and give the same table.
    EXPECT_TRUE(level.parseJSON(json(R"({"time3M":12,"timeMax":55,"time2M":30,"time1M":55})")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(level.maxTime(), 145u);
    EXPECT_EQ(level.milestoneAt(133), 3u);
}

TEST(Level, MissingHeaderValuesCountAsZeroAndOthersAreKeptWithinAnHour) {
    struct Case {
        const char* header;
        std::uint32_t maxTime;
        std::uint32_t starsAt10Left;
    };
    // Given times are cut to whole seconds and held between 1 and 3600, then 90 is added to the
    // limit: 55.9 gives 145, -100 or text gives 91 and 1e300 gives 3690. With times of 99999 the
    // thresholds lie below zero, so 10 seconds left earn three stars; with 3600 throughout the two
    // thresholds are 90, so 10 seconds earn one.
    for (Case c :
         {Case{"{}", 0, 3},
          Case{R"({"timeMax":-100,"time1M":-100,"time2M":-5,"time3M":-5})", 91, 1},
          Case{R"({"timeMax":"55","time1M":null,"time2M":true,"time3M":[1]})", 91, 1},
          Case{R"({"timeMax":55.9,"time1M":55,"time2M":30,"time3M":12})", 145, 1},
          Case{R"({"timeMax":1e300,"time1M":55,"time2M":30,"time3M":12})", 3690, 1},
          // Times are kept within an hour (plus the bonus), so the countdown cannot overflow.
          Case{R"({"timeMax":2147483558,"time1M":55,"time2M":30,"time3M":12})", 3690, 1},
          Case{R"({"timeMax":0,"time1M":99999,"time2M":99999,"time3M":99999})", 91, 3},
          Case{R"({"timeMax":3600,"time1M":3600,"time2M":3600,"time3M":3600})", 3690, 1}}) {
        LoadedLevel l(json::parse(c.header));
        EXPECT_EQ(l.level.maxTime(), c.maxTime) << c.header;
        EXPECT_EQ(l.level.milestoneAt(10), c.starsAt10Left) << c.header;
    }
}

TEST(Level, AWinIsScoredExactlyAndStored) {
    LoadedLevel l;
    // The arguments are time left, game score, chapter and level, the last two counted from 0. The
    // total is 500 + 100 + 11896 = 12496.
    EXPECT_TRUE(l.level.updateStats(140, 500, 0, 0));
    const LevelStats& s = *l.level.stats();
    EXPECT_EQ(s.gameScore(), 500u);
    EXPECT_EQ(s.levelPoints(), 100u);
    EXPECT_EQ(s.milestoneReached(), 3u);
    EXPECT_EQ(s.timePoints(), 11896u) << "(3 + 140/145) x 3000, cut";
    EXPECT_EQ(s.totalPoints(), 12496u);
    EXPECT_EQ(s.bestScore(), 12496u);
    // The win is on disk without a save() call. The lock is still true because this level was
    // never unlocked, and scoring does not change that.
    EXPECT_EQ(l.bed.onDisk("level_01"),
              json::parse(R"({"lock":true,"stats":{"game":500,"level":100,"time":11896,
                             "stars":3,"bestM":3,"bestS":12496,"att":0}})"));
}

TEST(Level, TimePointsAreComputedInDoublePrecisionAsWritten) {
    struct Case {
        std::uint32_t stars, timeLeft, maxTime, points;
    };
    // The exact value for 8 of 150 is 3160, but the double result lies just below and is cut to
    // 3159. Rounding, or reordering the arithmetic, would change stored scores. With a limit of 0
    // the time share is left out instead of dividing by it.
    for (Case c : {Case{1, 8, 150, 3159}, Case{3, 140, 145, 11896}, Case{1, 0, 145, 3000},
                   Case{3, 145, 145, 12000}, Case{2, 50, 0, 6000}, Case{3, 0, 0, 9000}})
        EXPECT_EQ(Level::timePointsFor(c.stars, c.timeLeft, c.maxTime), c.points)
            << c.stars << " stars, " << c.timeLeft << " of " << c.maxTime;
}

TEST(Level, AWinWithoutATimeLimitScoresTheStarsAlone) {
    LoadedLevel l(json::object());
    EXPECT_TRUE(l.level.updateStats(0, 0, 0, 0));
    // Three stars at 3000 each, as an empty header puts the thresholds at 0.
    EXPECT_EQ(l.level.stats()->timePoints(), 9000u);
}

TEST(Level, LevelPointsGrowByTenLevelsPerChapter) {
    struct Case {
        std::uint32_t chapter, level, points;
    };
    // The points are 100 x (10 x chapter + level + 1): chapter 2, level 4 gives 25 x 100 = 2500.
    // The step is ten even for a chapter with more levels, so level 19 of chapter 4 gives 60 x 100
    // = 6000.
    for (Case c : {Case{0, 0, 100}, Case{2, 4, 2500}, Case{4, 19, 6000}}) {
        LoadedLevel l;
        l.level.updateStats(140, 0, c.chapter, c.level);
        EXPECT_EQ(l.level.stats()->levelPoints(), c.points);
    }
}

// A record needs at least as many stars as the best win and a higher total. The best score is kept
// apart from that: the third win totals 20000 + 100 + 5068 = 25168 and raises it, although with
// one star against three it is no record.
TEST(Level, NewRecordFlagsOverASequenceOfWins) {
    struct Win {
        std::uint32_t timeLeft, gameScore;
        bool record;
        std::uint32_t bestStars, bestScore;
    };
    // 140 s left: 3 stars, 11896 time points; 100 s left: 1 star, 5068 time points.
    std::vector<Win> wins = {
        {140, 500, true, 3, 12496},    // the first win is always a record
        {100, 500, false, 3, 12496},   // fewer stars, lower total
        {100, 20000, false, 3, 25168}, // fewer stars, higher total: not a record, best rises
        {140, 20000, true, 3, 31996},  // equal stars, higher total
        {140, 20000, false, 3, 31996}, // equal stars, equal total
    };
    // One level for the whole sequence, since each win is judged against those before it.
    LoadedLevel l;
    for (size_t i = 0; i < wins.size(); ++i) {
        const Win& w = wins[i];
        EXPECT_EQ(l.level.updateStats(w.timeLeft, w.gameScore, 0, 0), w.record) << "win " << i;
        EXPECT_EQ(l.level.stats()->bestMilestone(), w.bestStars) << "win " << i;
        EXPECT_EQ(l.level.stats()->bestScore(), w.bestScore) << "win " << i;
    }
}

TEST(Level, ALowerTotalLeavesTheBestScoreOfTheEarlierWin) {
    LoadedLevel l;
    EXPECT_TRUE(l.level.updateStats(145, 0, 0, 0));    // 12000 + 100
    EXPECT_FALSE(l.level.updateStats(133, 100, 0, 0)); // 11751 + 100 + 100
    // The current total always describes the latest win, even when it is lower than the best.
    EXPECT_EQ(l.level.stats()->totalPoints(), 11951u);
    EXPECT_EQ(l.level.stats()->bestScore(), 12100u);
}

TEST(Level, StatsAnnounceTheirCreationAndPointChangesOnly) {
    LoadedLevel l;
    int statsChanges = 0;
    l.level.addEventListener(ILevel::STATS_CHANGE, [&](platform::Event&) { ++statsChanges; });
    // The first attempt creates the statistics, which is what this event reports. Until then
    // stats() has nothing to listen to.
    l.level.incAttempts();
    EXPECT_EQ(statsChanges, 1);
    int points = 0;
    l.level.stats()->addEventListener(LevelStats::POINTS_CHANGE,
                                      [&](platform::Event&) { ++points; });
    l.level.stats()->setGameScore(0);
    EXPECT_EQ(points, 0) << "no change, no event";
    l.level.updateStats(140, 500, 0, 0);
    // A win announces the statistics again although the object already existed.
    EXPECT_EQ(statsChanges, 2);
    EXPECT_EQ(points, 3) << "game score, level points and time points each changed";
}

TEST(Level, RecordsRoundTripThroughTheStore) {
    GameDataTestBed bed;
    {
        Level level(bed.store(), "levels/level_01.txt");
        level.load();
        level.parseJSON(LEVEL_01);
        level.setUnlocked(true);
        level.incAttempts();
        level.save();
        level.incAttempts();
        level.save();
        // The win has to keep the two attempts counted before it and store itself, as no save()
        // follows.
        level.updateStats(140, 500, 0, 0);
    }
    bed.restart();
    Level level(bed.store(), "levels/level_01.txt");
    // No header is parsed in this run, so the points and stars checked below come from the record
    // and are not calculated again.
    level.load();
    EXPECT_TRUE(level.unlocked());
    ASSERT_NE(level.stats(), nullptr);
    EXPECT_EQ(level.stats()->attempts(), 2u);
    EXPECT_EQ(level.stats()->totalPoints(), 12496u);
    EXPECT_EQ(level.stats()->bestMilestone(), 3u);
    EXPECT_EQ(level.stats()->milestoneReached(), 3u);
}

TEST(Level, AStartedButNeverWonLevelKeepsItsAttempts) {
    LoadedLevel l;
    l.level.setUnlocked(true);
    l.level.incAttempts();
    l.level.save();
    // The record has zero points and stars but one attempt, so statistics in a record do not mean
    // that the level was won.
    EXPECT_EQ(l.bed.onDisk("level_01"),
              json::parse(R"({"lock":false,"stats":{"game":0,"level":0,"time":0,
                             "stars":0,"bestM":0,"bestS":0,"att":1}})"));
}

// Even an explicit save() is ignored before load(). Otherwise, a level still holding its declared
// values could overwrite a stored record.
TEST(Level, NothingIsWrittenBeforeTheLevelIsLoaded) {
    GameDataTestBed bed;
    Level level(bed.store(), "levels/level_01.txt");
    level.setUnlocked(true);
    level.incAttempts();
    level.save();
    EXPECT_FALSE(bed.store().has("level_01"));
}

TEST(Level, AStoredRecordOverridesTheDeclarationAndBadValuesKeepTheirDefaults) {
    struct Case {
        const char* record;
        bool unlocked;
        bool hasStats;
        std::uint32_t attempts, total, bestScore;
    };
    // Fields are judged one at a time. A missing or non-boolean lock keeps the declared state;
    // text and negative points count as 0 and 2.5 attempts as 2. The total is summed again, 10 +
    // 100 + 3000 = 3110, and a stored best of 5 is raised to it, while 99999 is kept.
    for (Case c : {
             Case{R"({"lock":true})", false, false, 0, 0, 0},
             Case{R"({"lock":false,"stats":{"game":10,"level":100,"time":3000,"bestS":5}})", true,
                  true, 0, 3110, 3110},
             Case{R"({"lock":"no","stats":"damaged"})", true, false, 0, 0, 0},
             Case{R"({"stats":{"game":"x","level":-4,"time":3000,"att":2.5,"bestS":99999}})", true,
                  true, 2, 3000, 99999},
             Case{R"([1,2,3])", true, false, 0, 0, 0},
         }) {
        GameDataTestBed bed;
        bed.store().set("level_01", json::parse(c.record));
        Level level(bed.store(), "levels/level_01.txt");
        // Happens before load(), so it is not written and leaves the planted record intact.
        level.setUnlocked(true); // as declared
        level.load();
        EXPECT_EQ(level.unlocked(), c.unlocked) << c.record;
        ASSERT_EQ(level.stats() != nullptr, c.hasStats) << c.record;
        if (c.hasStats) {
            EXPECT_EQ(level.stats()->attempts(), c.attempts) << c.record;
            EXPECT_EQ(level.stats()->totalPoints(), c.total) << c.record;
            EXPECT_EQ(level.stats()->bestScore(), c.bestScore) << c.record;
        }
    }
}

TEST(Level, LevelIdIsTheFileNameWithoutFolderAndExtension) {
    GameDataTestBed bed;
    struct Case {
        const char* source;
        const char* id;
    };
    // The last case has a dot in the folder and none in the file name: cutting at the last dot of
    // the whole path would leave "old".
    for (Case c :
         {Case{"levels/level_07.txt", "level_07"}, Case{"levels/level_100.txt", "level_100"},
          Case{"level_01.txt", "level_01"}, Case{"old.levels/level_02", "level_02"}})
        EXPECT_EQ(Level(bed.store(), c.source).getLevelID(), c.id);
}
