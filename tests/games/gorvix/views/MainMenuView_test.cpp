// The main menu in the headless program: the entrance, the buttons, the book opener and the
// skin's arithmetic.
#include "games/gorvix/views/MainMenuView.h"

#include "games/gorvix/components/LavaBubblesGroup.h"
#include "games/gorvix/data/GameData.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/skins/MainMenuSkin.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/events/ActionEvent.h"
#include "openfile/OpenFileLibrary.h"
#include "platform/native/FakeExtensionContext.h"
#include "platform/storage/StoreRegistry.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "support/MenuAppBed.h"
#include "support/MenuTestBed.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

using gorvix::MainMenuSkin;
using gorvix::MainMenuView;

TEST(MainMenuSkinArithmetic, ScaleFactorByDensity) {
    struct Case {
        double ratioY, dpi, factor;
    };
    for (const Case& c :
         {Case{1.5, 240, 1.5}, Case{2.5, 240, 2}, Case{1.5, 160, 1}, Case{0.8, 160, 0.8},
          Case{3.5, 320, 3}, Case{2.5, 120, 1}, Case{2.5, 480, 1}}) {
        EXPECT_DOUBLE_EQ(MainMenuSkin::scaleFactorFor(c.ratioY, c.dpi), c.factor)
            << c.ratioY << " at " << c.dpi;
    }
}

// Checks the width sum by hand on an 800 by 480 screen, where a sign 100 wide gives a margin of
// 100. The order of the calls matters, since the skin remembers the last width it was asked about.
TEST(MainMenuSkinArithmetic, BookTitleFitsBetweenItsEdgeAndThePartnerSign) {
    menutest::Screen screen(800, 480);
    platform::UIComponent trel;
    trel.setSize(100, 60);
    trel.validateNow();
    MainMenuSkin skin;
    EXPECT_DOUBLE_EQ(MainMenuSkin::rigthMarginForVantryText(&trel, screen.scaler), 100);
    // (800 - 100 - 300) / 500.
    EXPECT_DOUBLE_EQ(skin.vantryScaleCalc(screen.scaler, 500, &trel), 0.8);
    // Wider room than needed: capped at ratioMin.
    EXPECT_DOUBLE_EQ(skin.vantryScaleCalc(screen.scaler, 300, &trel), 1);
    // The same width again gives the kept answer, whatever the sign is now.
    trel.setSize(300, 60);
    // No frame runs in this test, so the new size is settled by hand.
    trel.validateNow();
    // Worked out afresh this would be (800 - 300 - 300) / 300, about 0.67, so an answer of 1 can
    // only be the kept one.
    EXPECT_DOUBLE_EQ(skin.vantryScaleCalc(screen.scaler, 300, &trel), 1);
    // A changed width forces a new sum with the wider sign: (800 - 300 - 300) / 500 = 0.4. The 0.8
    // found for 500 earlier is gone, so only the latest width is remembered.
    EXPECT_DOUBLE_EQ(skin.vantryScaleCalc(screen.scaler, 500, &trel), 0.4);
}

namespace {

// Starts each test as if no menu had been shown in this process. The view keeps that flag and the
// opener lookup in static state, which would otherwise pass from one test to the next.
class MainMenu : public menutest::MenuApp {
protected:
    void SetUp() override { MainMenuView::resetNeverInited(); }
    // The lookup is put back even for tests that never replaced it, so one that finds no opener
    // cannot reach a later test.
    void TearDown() override {
        MainMenuView::resetOpenerLookup();
        MainMenuView::resetNeverInited();
        MenuApp::TearDown();
    }
    // Null when another screen is on top. A menu that was covered and shown again is a new object,
    // so call this again after navigating instead of keeping the pointer.
    MainMenuView* menu() const { return activeAs<MainMenuView>(); }
    // Sends a window event through SDL's own queue and runs one turn, so the app meets it the way
    // it would on a device. The braces zero the fields that are not set here.
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        runtime->runTurn();
    }
};

} // namespace

TEST_F(MainMenu, TheEntranceBeginsOnceAfterWiringAndARealActivation) {
    start(GorvixApp::mainMenu());
    ASSERT_NE(menu(), nullptr);
    // The same count is expected after a return from the background, which is how a second
    // counting would show.
    EXPECT_EQ(menu()->postConstructCount(), -1);
    EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_BUTTONS_FREE);
    // SetUp reset this flag; the first menu to activate has already used it up.
    EXPECT_FALSE(MainMenuView::neverInited());
    for (int i = 0; i < MainMenuView::BUTTON_COUNT; ++i) {
        auto* b = menu()->button(MainMenuView::Button(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->name(), MainMenuView::buttonName(MainMenuView::Button(i)));
        EXPECT_EQ(b->data(), menu()->menuSkin()->sheetData());
        EXPECT_DOUBLE_EQ(b->scaleX(), 0.95 / 2);
    }
    EXPECT_EQ(menu()->button(MainMenuView::BUY_FULL)->styleName(), "buyAdsFreeButton");
    ASSERT_TRUE(menu()->buttonsEffect()->isPlaying());
    // Long enough for the whole entrance; other tests here wait the same 150 frames before they
    // tap a button.
    frames(150);
    EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_FINAL_FREE);
    ASSERT_NE(menu()->bee(), nullptr);
    // The bee is beneath the buttons.
    auto* content = menu()->contentGroup();
    EXPECT_LT(content->getChildIndex(menu()->bee()),
              content->getChildIndex(menu()->button(MainMenuView::PLAY)));
    // The buttons came to rest at their places.
    EXPECT_DOUBLE_EQ(menu()->button(MainMenuView::PLAY)->x(), 14);
    // The book button rests at 142 + 222 = 364, three steps of 74 below the first row.
    EXPECT_DOUBLE_EQ(menu()->button(MainMenuView::BOOK)->y(), 142 + 3 * 74);
}

// Prepares the progress file in three ways before the app starts, then looks at what the menu
// says. A missing file is an ordinary first run and gets no notice, a file with unreadable content
// means lost progress, and a folder that blocks the path means progress cannot be saved.
TEST_F(MainMenu, SavedProgressThatWasDamagedOrCannotBeSavedIsSaidOnTheMenu) {
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path& file);
        const char* notice;
    };
    for (const Case& c : {
             Case{"no file yet", [](const std::filesystem::path&) {}, nullptr},
             Case{"a file that is not a database",
                  [](const std::filesystem::path& file) {
                      testsupport::StorageTestDir::writeFile(file, std::string(8192, 'Z'));
                  },
                  gorvix::GameData::PROGRESS_LOST_NOTICE},
             Case{"a folder in the file's place",
                  [](const std::filesystem::path& file) {
                      std::filesystem::create_directories(file);
                  },
                  gorvix::GameData::PROGRESS_UNSAVED_NOTICE},
         }) {
        // remove_all copes with a file, a folder or nothing at the path, so each case begins from
        // an empty place.
        std::filesystem::remove_all(dir / platform::StoreRegistry::DEFAULT_FILE);
        c.prepare(dir / platform::StoreRegistry::DEFAULT_FILE);
        start(GorvixApp::mainMenu());
        ASSERT_NE(menu(), nullptr) << c.name;
        EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_BUTTONS_FREE) << c.name;
        // A null notice stays null through the cast, so this one line serves the case without a
        // notice too.
        auto* notice = dynamic_cast<platform::Label*>(menu()->storeNotice());
        if (!c.notice) {
            EXPECT_EQ(notice, nullptr) << c.name;
        } else {
            ASSERT_NE(notice, nullptr) << c.name;
            EXPECT_EQ(notice->text(), c.notice);
            // Across the bottom of the screen, clear of the buttons.
            platform::Rect r = notice->getBounds(&runtime->stage());
            // The bounds are taken in stage coordinates, so the whole label must lie in the strip
            // between 400 and the screen's lower edge at 480.
            EXPECT_GT(r.y, 400) << c.name;
            EXPECT_LE(r.bottom(), 480) << c.name;
            EXPECT_FALSE(notice->lines().empty()) << c.name;
        }
        // Takes the app down by hand so that the next case can start a new one. GoogleTest calls
        // TearDown once more after the last case, so it has to work when the app is already gone.
        TearDown();
        MainMenuView::resetNeverInited();
    }
}

// Minimizes and restores the window after the entrance is over. A replay would put the state back
// to STATE_BUTTONS_FREE, and the two frames that follow are far too few to finish it unnoticed.
TEST_F(MainMenu, ABackgroundReturnNeitherReplaysTheEntranceNorCountsAgain) {
    start(GorvixApp::mainMenu());
    frames(150);
    ASSERT_EQ(menu()->currentState(), MainMenuView::STATE_FINAL_FREE);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    frames(2);
    EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_FINAL_FREE);
    EXPECT_EQ(menu()->postConstructCount(), -1);
}

TEST_F(MainMenu, TheFirstMenuCountsItsActivationEvenAfterTheBackground) {
    // The background flag is up before the first activation of a run: it still counts, since
    // no menu was ever shown.
    gorvix::GorvixGlobals::reset();
    // Raised before the start, so the flag is already up when the first menu activates. The reset
    // comes before it, so that nothing but this flag is set.
    gorvix::GorvixGlobals::setRestoredFromBackground(true);
    keepGlobals = true;
    start(GorvixApp::mainMenu());
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->postConstructCount(), -1);
    // STATE_INITIAL here would mean that the activation was passed over and the entrance never
    // began.
    EXPECT_NE(menu()->currentState(), MainMenuView::STATE_INITIAL);
}

// Leaves through Play and comes back with a pop. The entrance must play again although neverInited
// was used up by the first menu, so it cannot depend on that flag alone.
TEST_F(MainMenu, AMenuShownAgainIsANewOneWithItsOwnEntrance) {
    start(GorvixApp::mainMenu());
    frames(150);
    tap(menu()->button(MainMenuView::PLAY));
    frames(3);
    ASSERT_NE(activeAs<gorvix::ChapterSelectView>(), nullptr);
    navigator()->popView();
    frames(3);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_BUTTONS_FREE);
    // The bee comes in during the entrance, so a new menu has none yet; finding one would mean the
    // old view was reused.
    EXPECT_EQ(menu()->bee(), nullptr);
    frames(150);
    EXPECT_EQ(menu()->currentState(), MainMenuView::STATE_FINAL_FREE);
}

// The tap must arrive as exactly one GET_REWARD event on the shared dispatcher. The entrance is
// played out first so that the tap meets a button at rest.
TEST_F(MainMenu, TheRewardButtonAsksTheSharedDispatcher) {
    start(GorvixApp::mainMenu());
    frames(150);
    int asked = 0;
    platform::ScopedListener l(app->services().shared(), mobile::ActionEvent::GET_REWARD,
                               [&](platform::Event&) { ++asked; });
    tap(menu()->button(MainMenuView::REWARD));
    EXPECT_EQ(asked, 1);
}

namespace {

/// The opener's native side, scripted.
struct FakeOpener {
    std::shared_ptr<platform::FakeExtensionContext> context =
        std::make_shared<platform::FakeExtensionContext>(openfile::OpenFileLibrary::CONTEXT_ID,
                                                         openfile::OpenFileLibrary::CONTEXT_TYPE);
    platform::ExtensionRegistry registry;
    // The registry hands out this one context however often it is asked, so a test can script the
    // answers and read the calls from the same object. The library is reset first, to drop
    // whatever an earlier test left in it.
    FakeOpener() {
        registry.registerContext(openfile::OpenFileLibrary::CONTEXT_ID,
                                 [this](const std::string&) { return context; });
        openfile::OpenFileLibrary::reset();
        openfile::OpenFileLibrary::setRegistry(&registry);
    }
    // The library was given a pointer to the registry member, so it is reset here, before the
    // members are destroyed.
    ~FakeOpener() { openfile::OpenFileLibrary::reset(); }
    // Counts only the calls named openFile; each comparison adds 0 or 1, so other calls to the
    // context do not matter.
    int opens() const {
        int n = 0;
        for (const auto& c : context->calls())
            n += c.function == "openFile";
        return n;
    }
};

} // namespace

// Follows a refused open through to its retry: openFile answers false, the skin goes to loading,
// READY brings it back to normal, and the book is opened a second time.
TEST_F(MainMenu, TheBookShowsLoadingUntilTheOpenerIsReady) {
    start(GorvixApp::mainMenu());
    frames(150);
    FakeOpener opener;
    // The first call is refused, which starts the wait; the second, made after READY, succeeds and
    // so does not start another.
    opener.context->answerInTurn("openFile", {false, true});
    menu()->openBook();
    frames(1);
    ASSERT_EQ(opener.opens(), 1);
    const auto& args = opener.context->calls().back().arguments;
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "android.intent.action.VIEW");
    EXPECT_EQ(args[2], "book/Vantry.pdf");
    EXPECT_EQ(args[3], "application/pdf");
    EXPECT_EQ(menu()->skin()->currentState(), "loading");
    ASSERT_NE(menu()->menuSkin()->loadingProgress(), nullptr);
    // Just above the content.
    auto* layers = menu()->menuSkin()->layers();
    EXPECT_EQ(layers->getChildIndex(menu()->menuSkin()->loadingProgress()),
              layers->getChildIndex(menu()->menuSkin()->contentGroup()) + 1);

    opener.context->sendStatus("PROGRESS", "OK");
    frames(1);
    EXPECT_EQ(menu()->skin()->currentState(), "loading") << "other codes are ignored";
    opener.context->sendStatus("READY", "OK");
    frames(1);
    EXPECT_EQ(menu()->skin()->currentState(), "normal");
    EXPECT_EQ(menu()->menuSkin()->loadingProgress(), nullptr);
    // The skin is normal again one frame after READY, but the retry needs a further frame, so the
    // opens are counted only now.
    frames(1);
    EXPECT_EQ(opener.opens(), 2) << "opened again on the next frame";

    // A second tap reuses the library; a READY with an error leaves the menu usable.
    opener.context->answer("openFile", false);
    menu()->openBook();
    frames(1);
    EXPECT_EQ(menu()->skin()->currentState(), "loading");
    opener.context->sendStatus("READY", "ERROR");
    frames(2);
    EXPECT_EQ(menu()->skin()->currentState(), "normal");
    // Two opens from the first tap and one from the second make 3; a retry after the error would
    // make 4.
    EXPECT_EQ(opener.opens(), 3);
}

TEST_F(MainMenu, WithoutTheOpenerClassTheBookOnlyLogs) {
    start(GorvixApp::mainMenu());
    frames(150);
    FakeOpener opener;
    // Replaced when the menu is already up, so the lookup has to happen when the book is asked
    // for. The fake stays registered to show that no call reaches it by another way.
    MainMenuView::setOpenerLookup([](const std::string&) { return nullptr; });
    menu()->openBook();
    frames(1);
    EXPECT_FALSE(menu()->hasOpener());
    EXPECT_EQ(opener.opens(), 0);
    EXPECT_EQ(menu()->skin()->currentState(), "normal");
}

// The refused open leaves the menu waiting for READY. If the old menu were still listening when
// the status arrives, it would try again and the count would become 2.
TEST_F(MainMenu, ADiscardedMenuHearsNoMoreOfTheOpener) {
    start(GorvixApp::mainMenu());
    frames(150);
    FakeOpener opener;
    opener.context->answer("openFile", false);
    menu()->openBook();
    frames(1);
    ASSERT_EQ(opener.opens(), 1);
    // The menu goes (the chapter select covers it and it is made anew later).
    navigator()->pushView(platform::viewClass<gorvix::ChapterSelectView>("ChapterSelectView"));
    frames(3);
    ASSERT_EQ(menu(), nullptr);
    opener.context->sendStatus("READY", "OK");
    frames(2);
    EXPECT_EQ(opener.opens(), 1) << "no menu that is gone opens the book";
}

// Checks the skin's values on a screen where the scale factor is 1, then covers the menu and
// expects the atlas to be disposed.
TEST_F(MainMenu, SkinRunsItsBubbleLayersWhileShownAndFreesItsAtlasWhenItGoes) {
    start(GorvixApp::mainMenu());
    frames(10);
    MainMenuSkin* skin = menu()->menuSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->initialized());
    EXPECT_FALSE(skin->waitingActivation());
    EXPECT_EQ(skin->tobbitSize(), 300u);
    EXPECT_DOUBLE_EQ(skin->scaleFactor(), 1);
    EXPECT_EQ(skin->bubblesGroupFar()->bubbleCount(), int(MainMenuSkin::FAR_BUBBLES));
    EXPECT_EQ(skin->bubblesGroupFar()->rect(), (platform::Rect{340, 360, 440, 80}));
    // The near layer ends at 445 + 35 = 480, the bottom of the screen; the far one ends at 360 +
    // 80 = 440, just above it.
    EXPECT_EQ(skin->bubblesGroupNear()->rect(), (platform::Rect{340, 445, 440, 35}));
    // Fetched before the push because the skin goes away with its menu; the atlas is asked about
    // afterwards through this pointer.
    auto atlas = skin->sheetData();
    ASSERT_NE(atlas, nullptr);
    navigator()->pushView(platform::viewClass<gorvix::ChapterSelectView>("ChapterSelectView"));
    frames(3);
    EXPECT_TRUE(atlas->disposed());
}

TEST(CompanionBook, IsAPackagedPdfOfEightToTwelvePages) {
    std::ifstream in(std::filesystem::path(GORVIX_SOURCE_ASSETS) / MainMenuView::BOOK_FILE,
                     std::ios::binary);
    ASSERT_TRUE(in) << "assets/book/Vantry.pdf is missing";
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the very start, so the signature must
    // be the first bytes of the file.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    int pages = 0;
    // "/Type /Page" is also the beginning of "/Type /Pages", the page tree's own nodes, so those
    // are found but add 0. One tree node and eight pages give 8. Only page objects written as
    // plain text with a single space are seen, so a book saved with compressed objects would count
    // too few.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_GE(pages, 8);
    EXPECT_LE(pages, 12);
}
