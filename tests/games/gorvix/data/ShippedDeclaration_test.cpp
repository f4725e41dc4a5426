/*
 * Loads the packaged level declaration through GorvixData::readDeclaration, lets postConstruct
 * finish the data object and then walks the resulting tree of chapters, groups and levels. Two
 * counters run through the whole walk without restarting at a chapter, so the test checks the
 * order of the entire declaration as well as the contents of each chapter.
 */
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IGroup.h"
#include "games/gorvix/data/Level.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/PackagedFiles.h"

#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace gorvix;

TEST(ShippedDeclaration, FiveChaptersOfTwentyLevelsInFileOrder) {
    testsupport::GameDataTestBed bed;
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    platform::PackagedFiles files(GORVIX_SOURCE_ASSETS, scheduler);
    GorvixData data(*bed.stores, bed.shared, GorvixData::readDeclaration(files));
    data.postConstruct();

    const std::set<std::string> sounds = {"Wind", "Water", "Waterdrip", "Lava"};
    const std::vector<std::string> backgrounds = {
        "bg_orange",   "bg_new_waterfall", "bg_new_orange",   "bg_new_purple", "bg_nature",
        "bg_abstract", "bg_blue",          "bg_small_orange", "bg_green2",     "bg_green1"};
    ASSERT_EQ(data.numChapters(), 5u);
    int number = 0;
    // Counts groups across all chapters: five chapters of two groups use up the ten backgrounds.
    // The ASSERT on the group count keeps this index inside the list.
    size_t groupIndex = 0;
    for (std::uint32_t c = 0; c < 5; ++c) {
        IChapter& chapter = data.chapter(c);
        EXPECT_EQ(chapter.name(), "chapter" + std::to_string(c + 1));
        EXPECT_EQ(chapter.unlocked(), c == 0);
        ASSERT_EQ(chapter.groups().size(), 2u);
        for (IGroup* group : chapter.groups()) {
            EXPECT_EQ(group->levels().size(), 10u);
            EXPECT_TRUE(sounds.contains(group->sound())) << group->sound();
            EXPECT_EQ(group->background(), backgrounds[groupIndex++]);
        }
        ASSERT_EQ(chapter.numLevels(), 20u);
        for (std::uint32_t l = 0; l < 20; ++l) {
            ILevel& level = chapter.level(l);
            ++number;
            char source[32];
            // The number goes on from chapter to chapter: c = 2 and l = 4 give 45 and
            // "levels/level_45.txt". The width of two is a minimum, so the last level comes out as
            // "levels/level_100.txt".
            std::snprintf(source, sizeof source, "levels/level_%02d.txt", number);
            EXPECT_EQ(level.source(), source);
            EXPECT_EQ(level.unlocked(), number == 1) << source;
            auto* aware = dynamic_cast<IViewAwareLevel*>(&level);
            // Has to be an ASSERT, because the pointer is dereferenced on the next line.
            ASSERT_NE(aware, nullptr);
            EXPECT_EQ(aware->completeView(), number == 100 ? "FinalScreenView" : "") << source;
        }
    }
    EXPECT_EQ(data.finalLevel(), "level_100");
    EXPECT_EQ(data.chapter(0).level(0).onStartClass(), "HowToPlayView");
    EXPECT_EQ(data.chapter(0).level(0).onStartData(), "digging");
}
