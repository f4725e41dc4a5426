/*
 * Drives a view navigator on a test stage and compares a shared log of events, hooks and returned
 * objects with the exact order expected. Navigation calls only queue work; h.frame() carries it
 * out, so tests navigate, run a frame, then read the log. Views come from factories that the
 * navigator may call again, which is how the tests tell a rebuilt view from a kept one. The back
 * key, background switches, the action bar and bean wiring are run through the same application
 * class.
 */
#include "support/UiHarness.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/ViewNavigatorApplication.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Log = std::vector<std::string>;

/// Logs its life into a shared log under its name; may return an object or react to one.
class LoggingView : public View {
public:
    // Each logged line is "name:type". The listeners hold a reference to the log and are added in
    // the constructor, so they run in the test's log from the view's first event on.
    LoggingView(std::string n, Log& log) : m_log(log) {
        setName(n);
        for (const char* type : {UIComponent::ADD, UIComponent::CREATION_COMPLETE,
                                 View::VIEW_ACTIVATE, View::VIEW_DEACTIVATE, UIComponent::REMOVE})
            addEventListener(type, [this, type](Event&) { m_log.push_back(name() + ":" + type); });
    }
    // Handed out by createReturnObject when the view is popped. Tests set it on the live view just
    // before the pop.
    std::any returns;
    std::any createReturnObject() override {
        m_log.push_back(name() + ":return");
        return returns;
    }

protected:
    Log& m_log;
};

/// Logs its own hooks too, as "name.hook".
class HookedView : public LoggingView {
public:
    using LoggingView::LoggingView;

protected:
    void viewAdded(const std::any& returned) override {
        // The pointer form of any_cast gives null for an empty value or another type instead of
        // throwing, so a plain push is logged as "added()".
        const auto* text = std::any_cast<std::string>(&returned);
        m_log.push_back(name() + ".added(" + (text ? *text : "") + ")");
    }
    void viewCreated() override { m_log.push_back(name() + ".created"); }
    void viewActivated() override { m_log.push_back(name() + ".activated"); }
    void viewDeactivated() override { m_log.push_back(name() + ".deactivated"); }
};

struct NavigatorFixture : ::testing::Test {
    uitest::UiHarness h;
    Log log;
    // Counts factory calls per name: 2 means the view was built twice, 1 that the same object was
    // shown again.
    std::map<std::string, int> made;
    ViewNavigatorApplication* app = nullptr;
    ViewNavigator* nav = nullptr;
    // Runs on each new view inside the factory, before the navigator receives it. The factory
    // reads this field when it is called, so a test can replace it after a push and still affect
    // views rebuilt later.
    std::function<void(LoggingView&)> setUp = [](LoggingView&) {};

    // Gives a view class whose factory can run more than once. With keep the view is not destroyed
    // when covered; with hooked it logs its protected hooks as well.
    ViewClass cls(const std::string& name, bool keep = false, bool hooked = false) {
        return {name, [this, name, keep, hooked] {
                    ++made[name];
                    auto v = hooked ? std::make_unique<HookedView>(name, log)
                                    : std::make_unique<LoggingView>(name, log);
                    if (keep)
                        v->setDestructionPolicy(View::DestructionPolicy::Never);
                    setUp(*v);
                    return v;
                }};
    }
    // Brings the first view on screen and clears the log, so that each test starts with "menu"
    // active and nothing logged. The application makes its navigator at once, but its first view
    // only in the frame.
    void start() {
        app = h.stage.addChild(std::make_unique<ViewNavigatorApplication>(cls("menu")));
        nav = app->navigator();
        nav->addEventListener(ViewNavigator::VIEW_ADDED, [this](Event& e) {
            log.push_back("+" + static_cast<ViewNavigatorEvent&>(e).view->name());
        });
        // The navigator's own events are logged as "+name" and "-name", which shows where they
        // fall among the events of the views.
        nav->addEventListener(ViewNavigator::VIEW_REMOVED, [this](Event& e) {
            log.push_back("-" + static_cast<ViewNavigatorEvent&>(e).view->name());
        });
        h.frame();
        log.clear();
    }
    // The cast holds because this fixture's navigator gets its views only from cls.
    LoggingView* top() const { return static_cast<LoggingView*>(nav->activeView()); }
};

TEST_F(NavigatorFixture, PushAndPopInTheOrderTheGameRelies) {
    start();
    EXPECT_EQ(nav->activeView()->name(), "menu");
    EXPECT_TRUE(nav->activeView()->isActive());
    nav->pushView(cls("chapters"), std::string("data"));
    EXPECT_TRUE(log.empty()) << "navigation waits for the frame";
    h.frame();
    // The old view is gone before the new one is added, and activation comes last, after creation
    // is complete.
    EXPECT_EQ(log, (Log{"menu:viewDeactivate", "menu:remove", "-menu", "chapters:add", "+chapters",
                        "chapters:creationComplete", "chapters:viewActivate"}));
    EXPECT_EQ(std::any_cast<std::string>(top()->data()), "data");
    top()->returns = std::string("showChapter");
    std::string readInAdd;
    // Set after the push so that it reaches the "menu" rebuilt by the pop. It proves that the
    // returned object can already be read in the ADD handler.
    setUp = [&](LoggingView& v) {
        v.addEventListener(UIComponent::ADD, [&](Event&) {
            readInAdd = std::any_cast<std::string>(nav->poppedViewReturnedObject());
        });
    };
    log.clear();
    nav->popView();
    h.frame();
    EXPECT_EQ(log,
              (Log{"chapters:viewDeactivate", "chapters:return", "chapters:remove", "-chapters",
                   "menu:add", "+menu", "menu:creationComplete", "menu:viewActivate"}));
    EXPECT_EQ(readInAdd, "showChapter");
    EXPECT_EQ(made["menu"], 2) << "a covered view is made again when shown";
    EXPECT_FALSE(nav->popView()) << "the first view stays";
}

TEST_F(NavigatorFixture, NavigationFromTheAddHandlerRunsInsteadOfActivation) {
    start();
    nav->pushView(cls("levels"));
    h.frame();
    nav->pushView(cls("game"));
    h.frame();
    top()->returns = std::string("pop");
    setUp = [&](LoggingView& v) {
        if (v.name() == "levels")
            v.addEventListener(UIComponent::ADD, [&](Event&) {
                // The returned object is what tells a return to this view from a first showing;
                // popping without this check would also throw out a freshly pushed view.
                if (nav->poppedViewReturnedObject().has_value())
                    nav->popView();
            });
    };
    log.clear();
    nav->popView();
    h.frame();
    // One popView and one frame take two views off. "levels" is added and removed without
    // creationComplete, viewActivate or viewDeactivate, and the length falls from 3 to 1.
    EXPECT_EQ(log, (Log{"game:viewDeactivate", "game:return", "game:remove", "-game", "levels:add",
                        "+levels", "levels:return", "levels:remove", "-levels", "menu:add", "+menu",
                        "menu:creationComplete", "menu:viewActivate"}));
    EXPECT_EQ(nav->length(), 1);
    h.frames(2);
    EXPECT_EQ(log.back(), "menu:viewActivate") << "the skipped view never activates later";
}

TEST_F(NavigatorFixture, KeptAliveViewIsHiddenNotDestroyedAndHooksStillFire) {
    start();
    nav->pushView(cls("game", true));
    h.frame();
    View* game = nav->activeView();
    nav->pushView(cls("pause"));
    h.frame();
    nav->pushView(cls("settings"));
    h.frame();
    // The stack is menu, game, pause, settings. This pop rebuilds "pause", so the next one, whose
    // log is checked, uncovers the kept "game".
    nav->popView();
    h.frame();
    log.clear();
    nav->popView();
    h.frame();
    EXPECT_EQ(nav->activeView(), game);
    EXPECT_EQ(made["game"], 1);
    EXPECT_EQ(made["pause"], 2) << "an ordinary covered view is rebuilt";
    // The kept view gets add and viewActivate again but no creationComplete, since it is the same
    // object.
    EXPECT_EQ(log, (Log{"pause:viewDeactivate", "pause:return", "pause:remove", "-pause",
                        "game:add", "+game", "game:viewActivate"}));
    // Keeping a view alive protects it from being covered, not from being popped: only the first
    // view is left in the stack.
    nav->popToFirstView();
    h.frame();
    EXPECT_EQ(nav->activeView()->name(), "menu");
    EXPECT_EQ(nav->length(), 1);
}

TEST_F(NavigatorFixture, ViewHooksRunJustBeforeTheirEvents) {
    start();
    nav->pushView(cls("game", true, true));
    h.frame();
    // Here viewAdded, viewActivated and viewDeactivated are logged before the matching event,
    // while viewCreated is logged after creationComplete.
    EXPECT_EQ(log, (Log{"menu:viewDeactivate", "menu:remove", "-menu", "game.added()", "game:add",
                        "+game", "game:creationComplete", "game.created", "game.activated",
                        "game:viewActivate"}));
    nav->pushView(cls("pause"));
    h.frame();
    static_cast<LoggingView*>(nav->activeView())->returns = std::string("resume");
    log.clear();
    nav->popView();
    h.frame();
    EXPECT_EQ(log, (Log{"pause:viewDeactivate", "pause:return", "pause:remove", "-pause",
                        "game.added(resume)", "game:add", "+game", "game.activated",
                        "game:viewActivate"}))
        << "a kept view is not created again";
    log.clear();
    // Deactivation reaches the view inside this call; no frame is needed.
    app->applicationDeactivated();
    EXPECT_EQ(log, (Log{"game.deactivated", "game:viewDeactivate"}));
}

TEST_F(NavigatorFixture, WorkAViewPostsOrDelaysGoesWithIt) {
    start();
    nav->pushView(cls("levels"));
    h.frame();
    View* levels = nav->activeView();
    std::string ran;
    // The three kinds of work finish in the order post, callLater, delay, and two frames are
    // enough for all of them.
    levels->post([&] { ran += "p"; });
    levels->callLater([&] { ran += "l"; });
    levels->delay(30, [&] { ran += "d"; });
    h.frames(2);
    EXPECT_EQ(ran, "pld");
    levels->delay(500, [&] { ran += "D"; });
    nav->popView();
    h.frames(2);
    // Moves the clock well past the 500 of the delay, so it would be due if it had outlived its
    // view.
    h.clock.advance(1000);
    h.frame();
    EXPECT_EQ(ran, "pld") << "the popped view's delay went with it";

    // This view leaves the stage before any frame has run, so even its posted work is dropped.
    auto* loose = h.stage.addChild(std::make_unique<View>());
    loose->post([&] { ran += "P"; });
    loose->callLater([&] { ran += "L"; });
    h.stage.removeChild(loose);
    h.frame();
    EXPECT_EQ(ran, "pld");
    EXPECT_THROW(View().post([] {}), std::logic_error) << "off stage there is no loop";
}

TEST_F(NavigatorFixture, SecondNavigationWhilePendingIsIgnored) {
    start();
    EXPECT_TRUE(nav->pushView(cls("a")));
    // A refused call returns false and has no effect later: the factory of "b" is never called.
    // Once the frame has run, replaceView is accepted and swaps the top view, so the length stays
    // 2.
    EXPECT_FALSE(nav->pushView(cls("b")));
    EXPECT_FALSE(nav->replaceView(cls("c")));
    h.frame();
    EXPECT_EQ(nav->activeView()->name(), "a");
    EXPECT_EQ(nav->length(), 2);
    EXPECT_EQ(made.count("b"), 0u);
    EXPECT_TRUE(nav->replaceView(cls("c")));
    h.frame();
    EXPECT_EQ(nav->activeView()->name(), "c");
    EXPECT_EQ(nav->length(), 2);
}

TEST_F(NavigatorFixture, BackKeyChain) {
    start();
    nav->pushView(cls("levels"));
    h.frame();
    // A popup first: it alone hears the key.
    struct Popup : Group {
        int backs = 0;
        Popup() {
            addEventListener(KeyboardEvent::KEY_UP, [this](Event& e) {
                // The handler prevents the default as well as counting, and that makes keyUp
                // return false.
                ++backs;
                e.preventDefault();
            });
        }
    };
    int stageKeys = 0;
    h.stage.addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++stageKeys; });
    auto* popup = h.ui->popUps().addPopUp(std::make_unique<Popup>(), nav->activeView());
    EXPECT_FALSE(h.stage.keyUp(Keyboard::BACK)) << "default prevented";
    h.frame();
    EXPECT_EQ(popup->backs, 1);
    EXPECT_EQ(stageKeys, 0);
    EXPECT_EQ(nav->activeView()->name(), "levels");
    h.ui->popUps().removePopUp(popup);

    // Then the view, which may keep the key.
    auto keep = nav->activeView()->addEventListener(View::BACK_KEY_PRESSED,
                                                    [](Event& e) { e.preventDefault(); });
    // The prevented default stops the pop, but not the event, which still reaches the stage
    // listener.
    EXPECT_FALSE(h.stage.keyUp(Keyboard::BACK));
    h.frame();
    EXPECT_EQ(nav->activeView()->name(), "levels");
    // Without this the view would keep the next key too and the pop below would not happen.
    nav->activeView()->removeEventListener(keep);

    // Then a pop.
    EXPECT_FALSE(h.stage.keyUp(Keyboard::BACK));
    h.frame();
    EXPECT_EQ(nav->activeView()->name(), "menu");
    // On the first view the key is left to the system (the runtime quits).
    EXPECT_TRUE(h.stage.keyUp(Keyboard::BACK));
    // The popup's key never got to the stage; the one kept by the view, the one that popped and
    // this last one did.
    EXPECT_EQ(stageKeys, 3);
}

TEST_F(NavigatorFixture, AppHandlersRunBeforeTheViewIsToldOfTheBackground) {
    start();
    app->addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("app:deactivate"); });
    app->addEventListener(Event::ACTIVATE, [&](Event&) { log.push_back("app:activate"); });
    EventDispatcher runtime; // sends what the runtime sends on minimise and restore
    // Ties the application to the dispatcher. Both events are then passed on during dispatch, so
    // the log is complete without a frame.
    app->followActivation(runtime);
    runtime.dispatchEvent(Event(Event::DEACTIVATE));
    runtime.dispatchEvent(Event(Event::ACTIVATE));
    EXPECT_EQ(log,
              (Log{"app:deactivate", "menu:viewDeactivate", "app:activate", "menu:viewActivate"}));
}

TEST_F(NavigatorFixture, ActionBarFollowsTheView) {
    start();
    // A function and not a list, because the items are handed over as owned objects and each
    // showing needs new ones.
    nav->setDefaultNavigationContent([&] {
        std::vector<std::unique_ptr<DisplayObject>> items;
        auto b = std::make_unique<UIComponent>();
        b->setName("back");
        b->setSize(40, 40);
        items.push_back(std::move(b));
        return items;
    });
    setUp = [](LoggingView& v) {
        if (v.name() == "hidden")
            v.setActionBarVisible(false);
        v.setTitle("Title " + v.name());
    };
    nav->pushView(cls("shown"));
    h.frame();
    ActionBar* bar = nav->actionBar();
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->titleDisplay()->text(), "Title shown");
    ASSERT_EQ(bar->navigationGroup()->numChildren(), 1);
    EXPECT_EQ(bar->navigationGroup()->getChildAt(0)->name(), "back");
    EXPECT_EQ(nav->activeView()->y(), bar->height());
    // The stage is 480 high; the view starts under the bar and gets the rest.
    EXPECT_EQ(nav->activeView()->height(), 480 - bar->height());
    // An explicit empty list counts as the view's own content, so the default button goes away
    // instead of coming back.
    nav->activeView()->setNavigationContent({});
    h.frame();
    EXPECT_EQ(bar->navigationGroup()->numChildren(), 0);
    nav->pushView(cls("hidden"));
    h.frame();
    EXPECT_FALSE(bar->visible());
    EXPECT_EQ(nav->activeView()->y(), 0);
    EXPECT_EQ(nav->activeView()->height(), 480);
}

/// A view wired by the bean container when it comes on screen.
class WiredView : public View, public IInjectable {
public:
    explicit WiredView(Log& log) : m_log(log) {}
    void inject(Injector& in) override {
        // A missing bean is logged as "-", so a wiring failure shows up in the log comparison
        // rather than as a null dereference.
        m_log.push_back(std::string("inject:") +
                        (in.find<std::string>() ? *in.find<std::string>() : "-"));
    }
    void postConstruct() override { m_log.push_back("postConstruct"); }

private:
    Log& m_log;
};

TEST(Wiring, ViewsAreWiredWhenTheyComeOnScreenAndBubblingEventsReachTheSharedDispatcherOnce) {
    EventDispatcher shared;
    Injector beans(shared);
    beans.declare<std::string>("greeting", [] { return std::make_unique<std::string>("hello"); });
    // The container is built before the harness gets it, and it is declared first so that it
    // outlives the stage that uses it.
    beans.build();
    uitest::UiHarness h(nullptr, &beans);
    Log log;
    auto* app = h.stage.addChild(std::make_unique<ViewNavigatorApplication>(
        ViewClass{"wired", [&] { return std::make_unique<WiredView>(log); }}));
    EXPECT_TRUE(log.empty());
    h.frame();
    // Beans are injected first and postConstruct runs after, so that step can rely on them.
    EXPECT_EQ(log, (Log{"inject:hello", "postConstruct"}));

    int heard = 0;
    shared.addEventListener("clickSound", [&](Event&) { ++heard; });
    auto* inView = app->navigator()->activeView()->addElement(std::make_unique<UIComponent>());
    inView->dispatchEvent(Event("clickSound", true));
    EXPECT_EQ(heard, 1);
    // The popup lies outside the navigator's view, so this checks a second route to the shared
    // dispatcher. A count of exactly 2 also shows that neither event arrives twice.
    auto* popup = h.ui->popUps().addPopUp(std::make_unique<Group>());
    auto* inPopup = popup->addElement(std::make_unique<UIComponent>());
    inPopup->dispatchEvent(Event("clickSound", true));
    EXPECT_EQ(heard, 2);
    inPopup->dispatchEvent(Event("clickSound", false));
    EXPECT_EQ(heard, 2) << "only bubbling events go on";
}

} // namespace
