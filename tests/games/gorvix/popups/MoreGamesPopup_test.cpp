/*
 * Tests the popup that lists promoted apps, from its request to its closing, without a network or
 * real pictures. The popup is opened on a test stage and asks for apps of a given size; the test
 * then sends the answer as an event through a dispatcher of its own. Each app in the answer is a
 * fake whose picture arrives only when the test says so, which makes the order of arrival a matter
 * of choice. Taps and the back key are sent through the stage, as a user would cause them.
 */
#include "support/PopupsTestBed.h"

#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/skins/MoreGamesPopupSkin.h"
#include "mobile/QVAppNetwork/IAppInfo.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

using namespace gorvix;
using platform::Event;

namespace {

/// A promoted app whose picture arrives when the test says so; it draws a box of its size.
class FakeApp : public mobile::IAppInfo {
public:
    // The context is read at the click, not here, so the log shows what the popup had set by then.
    // The list belongs to the fixture and must outlive the app.
    FakeApp(int w, int h, std::vector<std::string>* clicks) : m_w(w), m_h(h), m_clicks(clicks) {
        addEventListener(platform::MouseEvent::CLICK,
                         [this](Event&) { m_clicks->push_back(m_context); });
    }
    int loads = 0;
    // Starts as true, so that finding it false later proves that the popup asked for a load
    // without error reports.
    bool reportErrors = true;
    void load(bool errors) override {
        ++loads;
        reportErrors = errors;
    }
    std::optional<std::string> cancelLoading() override { return std::nullopt; }
    bool isLoaded() const override { return m_loaded; }
    int imageWidth() const override { return m_w; }
    int imageHeight() const override { return m_h; }
    const std::string& context() const override { return m_context; }
    void setContext(std::string c) override { m_context = std::move(c); }
    void arrive() {
        // Set before the event, so that a listener that measures the app already gets its full
        // size.
        m_loaded = true;
        dispatchEvent(Event(LOADED));
    }
    platform::Rect localBounds() const override {
        return m_loaded ? platform::Rect{0, 0, double(m_w), double(m_h)} : platform::Rect{};
    }

protected:
    // Without this the fake could not be hit by a tap; before its arrival the box is empty.
    bool hitTestLocal(platform::Point p) const override { return localBounds().contains(p); }

private:
    int m_w, m_h;
    bool m_loaded = false;
    std::string m_context;
    std::vector<std::string>* m_clicks;
};

/// The popup with the maker's network replaced by the test.
class TestMoreGames : public MoreGamesPopup {
public:
    platform::EventDispatcher network;
    std::vector<std::pair<unsigned, unsigned>> requests;

protected:
    platform::EventDispatcher& appsDispatcher() override { return network; }
    // Only notes the size. The answer comes when a test calls answer() or fail().
    void requestApps(unsigned w, unsigned h) override { requests.push_back({w, h}); }
};

struct MoreGamesFixture : ::testing::Test {
    testsupport::PopupsTestBed bed;
    std::vector<std::string> clicks;
    TestMoreGames* popup = nullptr;

    void open() {
        popup = GenericPopup::open(std::make_unique<TestMoreGames>(), bed.stage());
        bed.frames(2);
    }
    // Sends a successful answer with one app for each size. The event takes over the apps, so the
    // returned pointers are only for looking at them and are valid as long as the popup keeps
    // them.
    std::vector<FakeApp*> answer(const std::vector<std::pair<int, int>>& sizes) {
        std::vector<std::unique_ptr<mobile::IAppInfo>> apps;
        std::vector<FakeApp*> raw;
        for (auto [w, h] : sizes) {
            apps.push_back(std::make_unique<FakeApp>(w, h, &clicks));
            raw.push_back(static_cast<FakeApp*>(apps.back().get()));
        }
        mobile::QVAppListEvent e(std::move(apps), 0, "", nullptr);
        popup->network.dispatchEvent(e);
        return raw;
    }
    void fail() {
        // The code 3 is what marks this as a failure; answer() sends 0 with its list.
        mobile::QVAppListEvent e({}, 3, "network down", nullptr);
        popup->network.dispatchEvent(e);
    }
    bool isOpen() { return bed.ui().popUps().contains(popup); }
};

TEST(MoreGamesRequest, SizeFollowsThePopupAndNeverWrapsAround) {
    EXPECT_EQ(MoreGamesPopup::requestSize(800, 480), (std::pair<unsigned, unsigned>{683, 59}));
    EXPECT_EQ(MoreGamesPopup::requestSize(960, 576), (std::pair<unsigned, unsigned>{822, 73}));
    // Such a small popup has no room left. The sizes are unsigned, so a negative result would turn
    // into a huge number; it has to stop at 0.
    EXPECT_EQ(MoreGamesPopup::requestSize(10, 50), (std::pair<unsigned, unsigned>{0, 0}));
}

TEST_F(MoreGamesFixture, AsksForSixAppsSizedToThePopup) {
    open();
    ASSERT_EQ(popup->requests.size(), 1u);
    EXPECT_EQ(popup->requests[0], (std::pair<unsigned, unsigned>{683, 59}));
    ASSERT_NE(popup->loadingLabel(), nullptr);
    EXPECT_EQ(popup->loadingLabel()->text(), MoreGamesPopup::LOADING_TEXT);
}

TEST_F(MoreGamesFixture, EntriesShowInArrivalOrderAndTheLoadingTextGoes) {
    open();
    auto apps = answer({{300, 50}, {320, 55}, {280, 60}, {300, 50}, {300, 50}, {300, 50}});
    // All six are told to load at once, though only three of them arrive in this test.
    for (FakeApp* app : apps) {
        EXPECT_EQ(app->loads, 1);
        EXPECT_FALSE(app->reportErrors);
    }
    apps[2]->arrive();
    EXPECT_EQ(popup->loadingLabel(), nullptr) << "gone at the first arrival";
    apps[0]->arrive();
    apps[1]->arrive();
    // The column is measured and laid out in a frame, so positions and sizes can be checked only
    // after one.
    bed.frame();
    EXPECT_EQ(popup->appsShown(), (std::vector<mobile::IAppInfo*>{apps[2], apps[0], apps[1]}));
    auto* column = popup->contentGroup();
    ASSERT_EQ(column->numElements(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each app sits as the first child of a wrapper, so the column's elements are not the apps
        // themselves.
        auto* wrapper = dynamic_cast<platform::DisplayObjectContainer*>(column->getElementAt(i));
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(wrapper->getChildAt(0), popup->appsShown()[i])
            << "top to bottom in arrival order";
        EXPECT_EQ(static_cast<FakeApp*>(popup->appsShown()[i])->context(), "More Games");
    }
    EXPECT_LT(column->getElementAt(0)->y(), column->getElementAt(1)->y());
    EXPECT_LT(column->getElementAt(1)->y(), column->getElementAt(2)->y());
    // The widest shown app, 320, sets the width, with padding on both sides. The heights 60, 50
    // and 55 add up to 165, plus a gap between each two of the three.
    EXPECT_DOUBLE_EQ(column->width(), 320 + 2 * MoreGamesPopup::COLUMN_PADDING);
    EXPECT_DOUBLE_EQ(column->height(), 60 + 50 + 55 + 2 * MoreGamesPopup::COLUMN_GAP);
}

TEST_F(MoreGamesFixture, EmptyOrFailedAnswersSayThereAreNoGames) {
    for (bool failed : {false, true}) {
        open();
        if (failed)
            fail();
        else
            answer({});
        ASSERT_NE(popup->loadingLabel(), nullptr);
        EXPECT_EQ(popup->loadingLabel()->text(), MoreGamesPopup::NO_GAMES_TEXT);
        EXPECT_TRUE(popup->appsShown().empty());
        // The second pass opens a new popup in the same fixture, so this one has to go first.
        popup->close();
        bed.frame();
    }
}

TEST_F(MoreGamesFixture, ATapOnAnEntryReachesItThenThePopupCloses) {
    open();
    auto apps = answer({{300, 50}});
    apps[0]->arrive();
    bed.frames(2);
    bed.tapOn(*apps[0]);
    // The logged context shows that the app got the tap even though the same tap closes the popup.
    EXPECT_EQ(clicks, std::vector<std::string>{"More Games"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MoreGamesFixture, ATapOnThePanelClosesButTheBackdropDoesNot) {
    open();
    auto* skin = dynamic_cast<MoreGamesPopupSkin*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    // A point near the corner of the stage, outside the panel, hits the backdrop.
    bed.tapAt(2, 2);
    EXPECT_TRUE(isOpen());
    bed.tapOn(*skin->backgroundLabel());
    EXPECT_FALSE(isOpen());
}

TEST_F(MoreGamesFixture, AnswersAfterClosingAreIgnored) {
    open();
    auto* network = &popup->network;
    popup->close();
    // With the listener gone, a late answer reaches nobody.
    EXPECT_FALSE(network->hasEventListener(mobile::QVAppListEvent::APP_LIST));
    bed.stage().keyUp(platform::Keyboard::BACK);
}

TEST_F(MoreGamesFixture, BackClosesIt) {
    open();
    bed.stage().keyUp(platform::Keyboard::BACK);
    EXPECT_FALSE(isOpen());
}

} // namespace
