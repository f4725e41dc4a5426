// The chapter-select screen in the headless program: lock frames, the press and release of its
// signs, the scroll to a chapter and what the level select leaves for it.
#include "games/gorvix/views/ChapterSelectView.h"

#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/ViewData.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/MovieClip.h"
#include "support/MenuAppBed.h"

#include <SDL.h>

using gorvix::ChapterSelectView;
using gorvix::ViewCommand;
using menutest::RecordingView;

TEST(ChapterSelectSigns, NamesLabelsAndTheScrollClamp) {
    // Sign names count from 1 and indices from 0, so "c_5" gives 4. "c_0" would fall below the
    // first index and counts as no sign, like a name with no number.
    EXPECT_EQ(ChapterSelectView::signIndex("c_1"), 0u);
    EXPECT_EQ(ChapterSelectView::signIndex("c_5"), 4u);
    for (const char* name : {"c_", "c_0", "c_x", "chapters_mc", "sign", ""})
        EXPECT_EQ(ChapterSelectView::signIndex(name), std::nullopt) << name;

    // The lock half of the label is kept and the up or down half is swapped, so a press can never
    // make a locked sign look open.
    EXPECT_EQ(ChapterSelectView::pressedLabel("unlocked_up", true), "unlocked_down");
    EXPECT_EQ(ChapterSelectView::pressedLabel("unlocked_down", false), "unlocked_up");
    EXPECT_EQ(ChapterSelectView::pressedLabel("locked_up", true), "locked_down");
    EXPECT_EQ(ChapterSelectView::pressedLabel("locked_down", false), "locked_up");

    struct Case {
        double top, height, viewport, content, scroll;
    };
    // The scroll puts the sign's middle in the middle of the viewport: 900 + 50 - 240 = 710. For a
    // top of 100 that gives -90, held at 0; for 1400 it gives 1210, held at 1500 - 480 = 1020.
    // With a content of 300 the upper limit itself is negative, -180, and 0 has to win.
    for (const Case& c : {Case{900, 100, 480, 1500, 710},   // centred
                          Case{100, 100, 480, 1500, 0},     // near the top
                          Case{1400, 100, 480, 1500, 1020}, // stops at content - viewport
                          Case{100, 100, 480, 300, 0}}) {   // a picture shorter than the screen
        EXPECT_DOUBLE_EQ(ChapterSelectView::centredScroll(c.top, c.height, c.viewport, c.content),
                         c.scroll)
            << c.top << " in " << c.content;
    }
}

namespace {

class ChapterSelect : public menutest::MenuApp {
protected:
    // Belongs to the navigator. After a push or pop it may no longer be the active view, so tests
    // fetch it again before using it.
    ChapterSelectView* view = nullptr;
    std::vector<std::string> sounds;
    platform::ScopedListener soundListener;

    // The view is looked up after a few frames, once the navigator has made it active. The sound
    // listener is added last, so the list holds nothing from the opening itself. A failed ASSERT
    // here leaves this helper but not the test that called it.
    void open() {
        navigator()->pushView(platform::viewClass<ChapterSelectView>("ChapterSelectView"));
        frames(3);
        view = activeAs<ChapterSelectView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->signs(), nullptr);
        soundListener = platform::ScopedListener(
            app->services().shared(), mobile::SoundEvent::CLICK_SOUND, [this](platform::Event& e) {
                auto& s = static_cast<mobile::SoundEvent&>(e);
                // This event can carry its sound as a plain name; other forms are passed over.
                if (auto* name = std::get_if<std::string>(&s.sound()))
                    sounds.push_back(*name);
            });
    }
    // Touches the middle of the target as it stands on the stage at this moment. After a scroll, a
    // frame has to run first or the touch may use the old position. Press and release share touch
    // id 0, which makes them one gesture.
    void press(platform::DisplayObject* target) {
        platform::Rect r = target->getBounds(&runtime->stage());
        runtime->stage().touchBegin(0, r.x + r.width / 2, r.y + r.height / 2);
    }
    void release(double x, double y) { runtime->stage().touchEnd(0, x, y); }
    void releaseOn(platform::DisplayObject* target) {
        platform::Rect r = target->getBounds(&runtime->stage());
        release(r.x + r.width / 2, r.y + r.height / 2);
    }
};

} // namespace

TEST_F(ChapterSelect, SignsShowTheirLocksAndTheStarTotal) {
    start(platform::viewClass<RecordingView>("Below"));
    // Unlocked before the view opens, so the signs are expected to take up the lock as they are
    // built. Chapter 0 is open without help, which makes the first two signs unlocked.
    gameData().chapter(1).setUnlocked(true);
    open();
    for (std::uint32_t i = 0; i < 5; ++i) {
        ASSERT_NE(view->sign(i), nullptr) << i;
        EXPECT_EQ(view->sign(i)->currentLabel(), i < 2 ? "unlocked_up" : "locked_up") << i;
        // With mouseChildren off, a touch on a part of the sign's picture is reported for the sign
        // itself, which the press handling relies on.
        EXPECT_FALSE(view->sign(i)->mouseChildren());
    }
    EXPECT_EQ(view->totalScore(), gameData().readTotalCompasses());
    EXPECT_EQ(view->title(), "Select Chapter");
}

TEST_F(ChapterSelect, ReleaseOnAnOpenSignOpensItsLevelSelect) {
    start(platform::viewClass<RecordingView>("Below"));
    open();
    platform::MovieClip* first = view->sign(0);
    press(first);
    // The view remembers the pressed sign until the release. A release on that same sign opens its
    // chapter, and the memory is cleared in either case, so a later release cannot act on an old
    // press.
    EXPECT_EQ(view->lastTouched(), first);
    EXPECT_EQ(first->currentLabel(), "unlocked_down");
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    releaseOn(first);
    EXPECT_EQ(view->lastTouched(), nullptr);
    EXPECT_EQ(first->currentLabel(), "unlocked_up");
    frames(3);
    auto* levels = activeAs<gorvix::LevelSelectView>();
    ASSERT_NE(levels, nullptr);
    auto* data = gorvix::viewDataAs<gorvix::LevelSelectData>(levels->data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->chapterIndex, 0u);
    // Compares addresses: the level select must be given the game's own chapter, not a copy whose
    // changes would be lost.
    EXPECT_EQ(data->chapter, &gameData().chapter(0));
}

TEST_F(ChapterSelect, LockedSignsRefuseAndReleasesElsewhereOpenNothing) {
    start(platform::viewClass<RecordingView>("Below"));
    open();
    // A locked sign: the locked sound and its pressed locked look, and nothing opens.
    view->scrollToChapter(2);
    frames(1);
    platform::MovieClip* third = view->sign(2);
    press(third);
    EXPECT_EQ(third->currentLabel(), "locked_down");
    EXPECT_EQ(sounds, std::vector<std::string>{"locked"});
    releaseOn(third);
    EXPECT_EQ(third->currentLabel(), "locked_up");
    // Navigation takes some frames, so a wrongly opened view would not show up at once; checking
    // without this wait could pass too early.
    frames(3);
    EXPECT_NE(activeAs<ChapterSelectView>(), nullptr);

    // An open sign released away from it goes back up without opening anything.
    view->scrollToChapter(0);
    frames(1);
    platform::MovieClip* first = view->sign(0);
    press(first);
    ASSERT_EQ(first->currentLabel(), "unlocked_down");
    // Lets go near the lower right, away from the sign. The sign must still return to its up
    // label, though the release did not land on it.
    release(790, 470);
    EXPECT_EQ(first->currentLabel(), "unlocked_up");
    EXPECT_EQ(view->lastTouched(), nullptr);
    frames(3);
    EXPECT_NE(activeAs<ChapterSelectView>(), nullptr);
}

TEST_F(ChapterSelect, ShowChapterCentresItsSignAtTheNextActivation) {
    start(platform::viewClass<RecordingView>("Below"));
    open();
    // The group around the content is the one that scrolls, so positions are read from it.
    auto* content = view->contentGroup()->parent();
    ASSERT_NE(content, nullptr);
    auto* viewport = dynamic_cast<platform::Group*>(content);
    ASSERT_NE(viewport, nullptr);
    EXPECT_DOUBLE_EQ(viewport->verticalScrollPosition(), 0);

    navigator()->pushView(platform::viewClass<RecordingView>("LevelSelectView"));
    frames(2);
    // RecordingView takes the place of the level select, and its static returns is the value the
    // pop hands back to the chapter select.
    RecordingView::returns = ViewCommand::showChapter(3);
    navigator()->popView();
    frames(3);
    view = activeAs<ChapterSelectView>();
    ASSERT_NE(view, nullptr);
    // The request is used once: it reads 0 again after the scroll, so a later activation does not
    // jump to the same chapter.
    EXPECT_EQ(view->showChapter(), 0);
    viewport = dynamic_cast<platform::Group*>(view->contentGroup()->parent());
    platform::Rect sign = view->sign(3)->getBounds(viewport);
    // The sign's middle, less the scroll, is its height on the screen and must be half the
    // viewport; one unit of slack covers rounding.
    EXPECT_NEAR(sign.y + sign.height / 2 - viewport->verticalScrollPosition(),
                viewport->height() / 2, 1);

    // Anything else leaves the picture at the top.
    navigator()->pushView(platform::viewClass<RecordingView>("LevelSelectView"));
    frames(2);
    // Carries the same number 3 in another kind of command, which shows that the kind decides and
    // not just the value.
    RecordingView::returns = ViewCommand::showLevel(3);
    navigator()->popView();
    frames(3);
    view = activeAs<ChapterSelectView>();
    viewport = dynamic_cast<platform::Group*>(view->contentGroup()->parent());
    EXPECT_DOUBLE_EQ(viewport->verticalScrollPosition(), 0);
}

TEST_F(ChapterSelect, AfterTheBackgroundTheSignsStillRespondAndNothingScrolls) {
    start(platform::viewClass<RecordingView>("Below"));
    open();
    // Queues a window event as SDL would deliver it and runs one turn, so the program has handled
    // it before the next step.
    auto window = [this](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        runtime->runTurn();
    };
    auto* viewport = dynamic_cast<platform::Group*>(view->contentGroup()->parent());
    ASSERT_NE(viewport, nullptr);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    frames(2);
    // The same pointer means the view lived through the background and was not rebuilt, so the
    // checks below apply to its original signs.
    ASSERT_EQ(activeAs<ChapterSelectView>(), view);
    EXPECT_DOUBLE_EQ(viewport->verticalScrollPosition(), 0);
    platform::MovieClip* first = view->sign(0);
    press(first);
    EXPECT_EQ(first->currentLabel(), "unlocked_down");
    releaseOn(first);
    frames(3);
    EXPECT_NE(activeAs<gorvix::LevelSelectView>(), nullptr);
}
