/*
 * Checks a single level tile and the page that lays such tiles out. A tile builds its parts from a
 * data record: an unlocked level gets plate, number and stars, a locked one just shadow, slab and
 * lock. The odd or even state mirrors the pictures and shifts the stars and number. The page test
 * converts a group of seven levels to a page record and checks tile count, scale, rows and the
 * reuse of tiles.
 */
#include "games/gorvix/components/levels/LevelDisplay.h"

#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/components/levels/LevelsGroupRenderer.h"
#include "games/gorvix/utils/GameDataUtil.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "support/MenuTestBed.h"
#include "support/UiHarness.h"

#include <gtest/gtest.h>

using gorvix::LevelDisplay;
using gorvix::LevelInnerData;

namespace {

struct TileBed {
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
    uitest::UiHarness ui{&textures};
    menutest::Groups chapter{{7}};
    // The chapter is declared last and destroyed first, so the tiles are taken off the stage here,
    // while the levels their records point to still exist.
    ~TileBed() { ui.stage.removeChildren(); }

    gorvix::ILevel* level(int i) const { return chapter.groups()[0]->levels()[std::size_t(i)]; }
    // The tile joins the stage before it gets its data, and its parts are built by the validation.
    // Calling this again adds a further tile and leaves the earlier ones on the stage.
    LevelDisplay* tile(const LevelInnerData& data) {
        auto* t = ui.stage.addChild(std::make_unique<LevelDisplay>());
        t->setData(data);
        ui.ui->validate();
        return t;
    }
};

} // namespace

TEST(LevelDisplay, UnlockedTilesShowPlateNumberAndBestStarsMirroredByState) {
    TileBed bed;
    gorvix::ILevel* level = bed.level(0);
    level->load();
    level->setUnlocked(true);
    ASSERT_TRUE(level->parseJSON(
        nlohmann::json::parse(R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})")));
    // Searches for a remaining time worth two stars and so avoids repeating the level's scoring
    // rule here. The limit of 500 keeps the loop finite, and the assertion after it tells a find
    // from a search that ran out.
    std::uint32_t timeLeft = 0;
    while (level->milestoneAt(timeLeft) != 2 && timeLeft < 500)
        ++timeLeft;
    ASSERT_EQ(level->milestoneAt(timeLeft), 2u);
    // Stores a finished game, which gives the tile its best result of two stars to show.
    level->updateStats(timeLeft, 100, 0, 0);

    for (const char* state : {LevelInnerData::STATE_ODD, LevelInnerData::STATE_EVEN}) {
        const bool even = std::string(state) == LevelInnerData::STATE_EVEN;
        LevelDisplay* t = bed.tile({level, 3, "24", state});
        EXPECT_EQ(t->index(), 3u);
        EXPECT_EQ(t->label(), "24");
        EXPECT_FALSE(t->mouseChildren());
        ASSERT_NE(t->plate(), nullptr);
        EXPECT_EQ(t->lock(), nullptr);
        EXPECT_EQ(t->number()->text(), "24");
        EXPECT_EQ(t->stars()->value(), 2) << "the best stars ever";
        EXPECT_DOUBLE_EQ(t->shadow()->scaleX(), even ? -1 : 1);
        EXPECT_DOUBLE_EQ(t->background()->scaleX(), even ? -1 : 1);
        // The plate's sign is the reverse of the shadow's and slab's: it is the odd tile that
        // shows it flipped.
        EXPECT_DOUBLE_EQ(t->plate()->scaleX(), even ? 0.42 : -0.42);
        EXPECT_DOUBLE_EQ(t->plate()->scaleY(), 0.54);
        EXPECT_DOUBLE_EQ(t->stars()->x(), even ? 28 : 38);
        EXPECT_DOUBLE_EQ(t->stars()->y(), 58);
        EXPECT_DOUBLE_EQ(t->stars()->deltaY(), even ? 6 : -6);
        EXPECT_EQ(t->number()->horizontalCenter, even ? 0 : 10);
        // Mirrored in place: the flipped pictures keep their boxes.
        EXPECT_NEAR(platform::LayoutElement::bounds(t->background()).x, 7, 0.5);
        EXPECT_NEAR(platform::LayoutElement::bounds(t->shadow()).y, 15, 0.5);
    }
}

TEST(LevelDisplay, LockedTilesShowOnlyShadowSlabAndLock) {
    TileBed bed;
    gorvix::ILevel* level = bed.level(1);
    // Nothing has unlocked or played this level. Both conditions are asserted first, so that a
    // change in the test chapter is not mistaken for a fault of the tile.
    ASSERT_FALSE(level->unlocked());
    ASSERT_EQ(level->stats(), nullptr);
    LevelDisplay* t = bed.tile({level, 1, "2", LevelInnerData::STATE_EVEN});
    EXPECT_EQ(t->plate(), nullptr);
    EXPECT_EQ(t->number(), nullptr);
    EXPECT_EQ(t->stars(), nullptr);
    ASSERT_NE(t->lock(), nullptr);
    EXPECT_DOUBLE_EQ(t->lock()->scaleX(), -1);
    EXPECT_EQ(t->numChildren(), 3);
    EXPECT_NEAR(platform::LayoutElement::bounds(t->lock()).x, 17, 0.5);
}

TEST(LevelsGroupRenderer, ShowsAPagesTilesInRowsOfFiveAtItsScale) {
    TileBed bed;
    auto pages = gorvix::GameDataUtil::convertGroupsToProvider(bed.chapter.groups(), 0, 0.5);
    auto* page = bed.ui.stage.addChild(std::make_unique<gorvix::LevelsGroupRenderer>());
    // The percentage sizes are cleared so that the fixed 700 by 260 set next is what the page
    // gets.
    page->setPercentWidth(std::nullopt);
    page->setPercentHeight(std::nullopt);
    page->setSize(700, 260);
    page->setData(std::any(pages[0]));
    bed.ui.ui->validate();
    ASSERT_EQ(page->numChildren(), 7);
    EXPECT_DOUBLE_EQ(page->scaleX(), 0.5);
    auto* layout = page->layoutAs<platform::TileLayout>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->columnCount(), 5);
    EXPECT_EQ(layout->rowCount(), 2);
    // Index 5 is the first tile of the second row, as seven tiles in five columns give rows of 5
    // and 2. Alternating straight through from an odd first tile would make it even; starting
    // afresh makes it odd.
    auto* sixth = dynamic_cast<LevelDisplay*>(page->rendererAt(5));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->tileState(), LevelInnerData::STATE_ODD) << "a new row starts odd";
    EXPECT_GT(sixth->y(), page->rendererAt(0)->y());
    // The same record again changes nothing; no record shows no tiles.
    page->setData(std::any(pages[0]));
    bed.ui.ui->validate();
    // The same pointer shows that the tile was kept and not built again for an equal record.
    EXPECT_EQ(page->rendererAt(5), sixth);
    page->setData(std::any());
    bed.ui.ui->validate();
    EXPECT_EQ(page->numChildren(), 0);
}
