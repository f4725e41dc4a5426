/*
 * Turns groups of levels into pages of tiles and finds the page a level stands on, using made-up
 * chapters given as lists of group sizes. Index and label run on across the groups of a chapter,
 * while the odd and even pattern starts afresh on each page.
 */
#include "games/gorvix/utils/GameDataUtil.h"

#include "support/MenuTestBed.h"

#include <gtest/gtest.h>

using gorvix::GameDataUtil;
using gorvix::LevelInnerData;

namespace {

// Writes a page's tile states as one letter per tile, so a whole pattern can be compared at a
// glance.
std::string states(const gorvix::GroupInnerData& page) {
    std::string out;
    for (const LevelInnerData& tile : page.levels)
        out += tile.state == LevelInnerData::STATE_ODD ? 'o' : 'e';
    return out;
}

} // namespace

TEST(GameDataUtil, PagesPerGroupWithChapterIndicesLabelsAndRowStates) {
    menutest::Groups chapter({10, 10});
    // The 20 counts the levels before this chapter and affects labels alone. The second page's
    // first tile has index 10 within the chapter, so its label is 20 + 10 + 1 = 31.
    auto pages = GameDataUtil::convertGroupsToProvider(chapter.groups(), 20, 0.75);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(pages[p].group, chapter.groups()[p]);
        EXPECT_DOUBLE_EQ(pages[p].scale, 0.75);
        ASSERT_EQ(pages[p].levels.size(), 10u);
        // Rows hold five tiles and start odd, so two odd tiles meet at the row break.
        EXPECT_EQ(states(pages[p]), "oeoeooeoeo");
    }
    // Chapter 2's first tile, after a chapter of 20 levels, reads 21.
    EXPECT_EQ(pages[0].levels[0].label, "21");
    EXPECT_EQ(pages[1].levels[0].index, 10u);
    EXPECT_EQ(pages[1].levels[0].label, "31");
    EXPECT_EQ(pages[1].levels[9].index, 19u);
    EXPECT_EQ(pages[1].levels[9].label, "40");
    EXPECT_EQ(pages[1].levels[3].level, chapter.groups()[1]->levels()[3]);
}

TEST(GameDataUtil, EveryRowStartsOddWhateverTheLengthOfTheRowBefore) {
    menutest::Groups chapter({7, 3, 0, 12});
    auto pages = GameDataUtil::convertGroupsToProvider(chapter.groups());
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(states(pages[0]), "oeoeooe"); // the sixth level starts a new row
    EXPECT_EQ(states(pages[1]), "oeo");
    EXPECT_TRUE(pages[2].levels.empty());
    EXPECT_EQ(states(pages[3]), "oeoeooeoeooe");
    EXPECT_EQ(pages[0].levels[0].label, "1");
    // The empty group still gets a page but uses up no index: 7 + 3 + 0 = 10.
    EXPECT_EQ(pages[3].levels[0].index, 10u);
    EXPECT_EQ(pages[3].levels[0].label, "11");
    EXPECT_DOUBLE_EQ(pages[0].scale, 1);
}

TEST(GameDataUtil, PageOfALevelCountsThroughGroupsOfAnySize) {
    struct Case {
        std::vector<int> sizes;
        std::uint32_t level;
        std::optional<std::uint32_t> page;
    };
    // In {3, 0, 4} the first group holds levels 0 to 2 and the second none, so level 3 falls on
    // page 2. Level 20 of 20 is past the end and has no page.
    for (const Case& c : {Case{{10, 10}, 0, 0u}, Case{{10, 10}, 9, 0u}, Case{{10, 10}, 13, 1u},
                          Case{{10, 10}, 20, std::nullopt},
                          // Level 8 stands on page 1: a split by the average size says page 0.
                          Case{{7, 13}, 8, 1u}, Case{{7, 13}, 6, 0u}, Case{{3, 0, 4}, 3, 2u}}) {
        menutest::Groups chapter(c.sizes);
        EXPECT_EQ(GameDataUtil::pageOfLevel(chapter.groups(), c.level), c.page)
            << "level " << c.level << " of " << c.sizes.size() << " groups";
    }
}
