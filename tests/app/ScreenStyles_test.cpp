// Every screen the program registers and every popup it opens, shown in the whole program as
// ./run starts it: each style name a part of them asks for is one the style sheet holds.
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/popups/GenericPopup.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/popups/RatePopup.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/LevelFailView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/PauseView.h"
#include "games/gorvix/views/TrailerView.h"
#include "games/gorvix/views/ViewData.h"
#include "mobile/incentives/IncentivesView.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"
#include "support/AppBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace gorvix;

namespace {

/// What each screen is opened with when the game opens it; screens absent here take none.
std::map<std::string, std::function<std::any(testsupport::AppBed&)>> openingData() {
    // Turns a level number counted from 1 into indices counted from 0, at 20 levels a chapter: 7
    // gives chapter 0, level 6, and 21 would give chapter 1, level 0. The number is unsigned, so 0
    // would wrap around. The chapter and level pointers lead into the bed's game data, so the
    // result must not outlive the bed.
    auto level = [](testsupport::AppBed& bed, std::uint32_t number) {
        auto d = std::make_shared<GameScreenData>();
        d->chapterIndex = (number - 1) / 20;
        d->levelIndex = (number - 1) % 20;
        d->globalIndex = number - 1;
        d->chapter = &bed.gameData().chapter(d->chapterIndex);
        d->level = &d->chapter->level(d->levelIndex);
        return d;
    };
    // The entries are functions because the data needs a running bed. Those that use level capture
    // it by copy, since the local is gone once this function returns.
    return {
        {GameScreenView::NAME, [=](auto& bed) { return std::any(level(bed, 7)); }},
        {LevelCompleteView::NAME, [=](auto& bed) { return std::any(level(bed, 5)); }},
        {LevelSelectView::NAME,
         [](auto& bed) {
             return std::any(LevelSelectData{&bed.gameData().chapter(0), 0});
         }},
        {LevelFailView::NAME,
         [](auto& bed) { return std::any(LevelData{&bed.gameData().chapter(0).level(0)}); }},
        {FinalScreenView::NAME,
         [](auto& bed) { return std::any(LevelData{&bed.gameData().chapter(4).level(19)}); }},
        {PauseView::NAME, [](auto&) { return std::any(PauseData{}); }},
        {TrailerView::NAME,
         [](auto& bed) {
             // The class found is dereferenced at once, so ChapterSelectView must be registered by
             // the time this entry is called.
             return std::any(
                 TrailerData{*bed.navigator()->findViewClass(ChapterSelectView::NAME), {}, {}, {}});
         }},
        {mobile::IncentivesView::NAME,
         [](auto&) { return std::any(mobile::IncentivesView::Data{}); }},
    };
}

/// The style names that went missing while `show` ran, beyond those missing before.
std::set<std::string> missingWhile(testsupport::AppBed& bed, const std::function<void()>& show) {
    // A copy, because the style manager's own set can grow while show runs and the two are
    // compared afterwards.
    std::set<std::string> before = bed.ui().styles().missingSelectors();
    show();
    std::set<std::string> added;
    // A style that two screens lack is reported for the first of them only, as it is already in
    // the earlier set when the second is shown.
    for (const auto& name : bed.ui().styles().missingSelectors())
        if (!before.count(name))
            added.insert(name);
    return added;
}

TEST(ScreenStyles, EveryRegisteredScreenFindsEveryStyleItAsksFor) {
    testsupport::AppBed bed;
    auto data = openingData();
    // The names come from the navigator, so a newly registered screen is tested without a change
    // here, unless it needs opening data.
    std::vector<std::string> names = bed.navigator()->viewClassNames();
    // A lower bound, so that an empty or shortened list cannot pass by giving the loop nothing to
    // do.
    ASSERT_GE(names.size(), 14u) << "the menus, the game screen, its end screens, the rewards";
    EXPECT_TRUE(bed.ui().styles().missingSelectors().empty()) << "on the main menu";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto missing = missingWhile(bed, [&] {
            auto it = data.find(name);
            platform::View* shown = bed.open(name, it == data.end() ? std::any() : it->second(bed));
            // ASSERT_NE returns from the lambda only; the test still goes back to the first view
            // and on to the next name.
            ASSERT_NE(shown, nullptr);
            bed.run(3000); // entrances, count-ups and buttons that come in late
        });
        for (const auto& style : missing)
            ADD_FAILURE() << name << " asks for the style \"" << style << "\" the sheet lacks";
        // Each screen is opened from the main menu, not on top of the one before. The pop is
        // queued, and the frames after it let it be carried out.
        bed.navigator()->popToFirstView();
        bed.frames(3);
    }
}

TEST(ScreenStyles, EveryPopupFindsEveryStyleItAsksFor) {
    testsupport::AppBed bed;
    std::map<std::string, std::function<std::unique_ptr<GenericPopup>()>> popups{
        {"ad-free", [] { return std::make_unique<AdsFreeVersionPopup>(); }},
        {"rate", [] { return std::make_unique<RatePopup>(); }},
        {"hint",
         [] {
             Level4Hint::levelCheck(4);
             return std::make_unique<Level4Hint>();
         }},
        {"more games", [] { return std::make_unique<MoreGamesPopup>(); }},
    };
    // The map's keys serve only as names in the messages and set the order, which is alphabetical.
    for (const auto& [name, make] : popups) {
        SCOPED_TRACE(name);
        auto missing = missingWhile(bed, [&] {
            // The popup is made inside the measured call, so styles it asks for while being
            // constructed count too.
            GenericPopup::open(make(), bed.application());
            bed.run(2000);
            // Exactly one shows both that this popup is still open after two seconds and that none
            // is left from the round before.
            EXPECT_EQ(bed.ui().popUps().modalCount(), 1);
        });
        for (const auto& style : missing)
            ADD_FAILURE() << "the " << name << " popup asks for the style \"" << style
                          << "\" the sheet lacks";
        // Removes until no modal popup is left, so one that opened another leaves nothing for the
        // next round.
        while (auto* top = bed.ui().popUps().topModalPopUp())
            bed.ui().popUps().removePopUp(top);
        bed.frames(3);
    }
    // The hooks are set on the class and not on one popup, so they are emptied here for whatever
    // runs next.
    Level4Hint::setGameHooks({});
}

} // namespace
