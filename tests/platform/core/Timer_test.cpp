/*
 * Drives Timer and Scheduler with a hand-set clock, so no test sleeps or depends on real time. A
 * test queues work, moves the clock, lets the scheduler run what is due and then compares the
 * recorded order or count. Work comes in several kinds: posted, timed, before a frame and after a
 * frame is drawn. Work tied to a life token is dropped once the dispatcher behind that token is
 * destroyed.
 */
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

using namespace platform;

namespace {
// The clock is declared before the scheduler because members are built in that order and the
// scheduler is given the clock. Moving time alone runs nothing; advanceTo also calls runDue.
struct Loop {
    ManualClock clock;
    Scheduler scheduler{clock};
    void advanceTo(double ms) {
        clock.set(ms);
        scheduler.runDue();
    }
};
} // namespace

TEST(Timer, TicksEveryDelayAndCompletesAfterItsCount) {
    Loop loop;
    Timer t(loop.scheduler, 1000, 3);
    std::vector<std::int64_t> ticks;
    int completes = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ticks.push_back(loop.clock.nowMs()); });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    t.start();
    // Steps of 10 ms land exactly on 1000, 2000 and 3000. Going on to 5000 leaves room for a
    // fourth tick to show itself if the count of 3 were not obeyed.
    for (int ms = 0; ms <= 5000; ms += 10)
        loop.advanceTo(ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
}

TEST(Timer, StoppedAndRestartedTimerWaitsAFullDelayAndKeepsItsCount) {
    Loop loop;
    Timer t(loop.scheduler, 1000);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t.start();
    loop.advanceTo(1000);
    EXPECT_EQ(ticks, 1);
    loop.advanceTo(1900);
    t.stop();
    EXPECT_EQ(t.currentCount(), 1) << "stop keeps the count";
    loop.advanceTo(2500);
    // Started again at 2500, the timer is next due at 3500. Had it kept the 100 ms left over when
    // it stopped at 1900, it would have ticked at 2600 and the check at 3400 would fail.
    t.start();
    loop.advanceTo(3400);
    EXPECT_EQ(ticks, 1) << "a restart waits a full delay, not the rest of the old one";
    loop.advanceTo(3500);
    EXPECT_EQ(ticks, 2);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
    loop.advanceTo(10000);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, MissedTicksAreDroppedNotBurst) {
    Loop loop;
    Timer t(loop.scheduler, 100);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t.start();
    loop.advanceTo(1000); // the loop was held up for ten delays
    EXPECT_EQ(ticks, 1);
    // The late tick ran at 1000, and the next is due one delay after that, at 1100.
    loop.advanceTo(1099);
    EXPECT_EQ(ticks, 1);
    loop.advanceTo(1100);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, ATimerDestroyedByAnotherTimersListenerIsSkipped) {
    Loop loop;
    auto a = std::make_unique<Timer>(loop.scheduler, 100);
    auto b = std::make_unique<Timer>(loop.scheduler, 100);
    int bTicks = 0;
    // Both timers are due at 100 and this one was started first, so its listener destroys the
    // other while the same runDue still has that one's tick to deal with.
    a->addEventListener(TimerEvent::TIMER, [&](Event&) { b.reset(); });
    b->addEventListener(TimerEvent::TIMER, [&](Event&) { ++bTicks; });
    a->start();
    b->start();
    loop.advanceTo(100);
    EXPECT_EQ(bTicks, 0);
    EXPECT_EQ(b, nullptr);
}

TEST(Scheduler, PostedWorkRunsOnTheNextTurnNotInsideTheCall) {
    Loop loop;
    std::vector<int> order;
    loop.scheduler.post([&] {
        order.push_back(1);
        // Posted from inside a turn, so it waits for the next runDue. Without that rule, work that
        // posts itself again would keep one turn going for ever.
        loop.scheduler.post([&] { order.push_back(3); });
    });
    order.push_back(0);
    loop.scheduler.runDue();
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    loop.scheduler.runDue();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
}

TEST(Scheduler, TimeoutsRunInDueOrderAndCanBeCancelled) {
    Loop loop;
    std::string order;
    loop.scheduler.setTimeout(300, [&] { order += "c"; });
    loop.scheduler.setTimeout(100, [&] { order += "a"; });
    auto cancelled = loop.scheduler.setTimeout(200, [&] { order += "X"; });
    loop.scheduler.setTimeout(200, [&] { order += "b"; });
    // The first cancel finds the entry and says true; the second finds nothing left and says
    // false.
    EXPECT_TRUE(loop.scheduler.cancel(cancelled));
    EXPECT_FALSE(loop.scheduler.cancel(cancelled));
    EXPECT_EQ(loop.scheduler.msUntilNextDue(), 100);
    // At 250 the entries for 100 and 200 are both overdue and run by due time, not by the order
    // they were added.
    loop.advanceTo(250);
    EXPECT_EQ(order, "ab");
    loop.advanceTo(300);
    EXPECT_EQ(order, "abc");
    // With nothing waiting the answer is -1, which keeps it apart from 0, work due at once.
    EXPECT_EQ(loop.scheduler.msUntilNextDue(), -1);
}

TEST(Scheduler, CallLaterRunsAtTheNextFrameBeforeEnterFrame) {
    Loop loop;
    std::string order;
    loop.scheduler.ticker().addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "F"; });
    loop.scheduler.callLater([&] {
        order += "L";
        // Queued while the first frame's callbacks run, so it belongs to the second frame, giving
        // "LF" and then "lF".
        loop.scheduler.callLater([&] { order += "l"; });
    });
    stepFrame(loop.scheduler, loop.clock);
    EXPECT_EQ(order, "LF");
    stepFrame(loop.scheduler, loop.clock);
    EXPECT_EQ(order, "LFlF");
}

TEST(Scheduler, AfterFrameWorkWaitsForTheFrameToBeDrawnAndGoesWithItsOwner) {
    Loop loop;
    std::string order;
    EventDispatcher owner;
    auto gone = std::make_unique<EventDispatcher>();
    loop.scheduler.ticker().addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "F"; });
    loop.scheduler.afterFrame(owner.lifeToken(), [&] {
        order += "A";
        loop.scheduler.afterFrame(owner.lifeToken(), [&] { order += "a"; });
    });
    loop.scheduler.afterFrame(gone->lifeToken(), [&] { order += "X"; });
    // The owner dies between queueing and running, so its "X" must not appear.
    gone.reset();
    // The two halves of a frame are called by hand here to look at the state between them, where
    // the frame has run but is not yet drawn.
    loop.scheduler.frame();
    EXPECT_EQ(order, "F"); // not before the frame is drawn
    loop.scheduler.frameDrawn();
    EXPECT_EQ(order, "FA");
    stepFrame(loop.scheduler, loop.clock); // work queued meanwhile waits for the next frame
    EXPECT_EQ(order, "FAFa");
}

TEST(Scheduler, SixtyFramesAreExactlyOneSecond) {
    Loop loop;
    // A frame lasts 1000 / 60, about 16.67 ms. Rounding each one to whole milliseconds would end
    // at 960 or 1020, so the fraction has to be carried along.
    stepFrames(loop.scheduler, loop.clock, 60);
    EXPECT_EQ(loop.clock.nowMs(), 1000);
    EXPECT_EQ(loop.scheduler.frameCount(), 60u);
}

TEST(Scheduler, OwnedWorkIsDroppedWithItsOwner) {
    Loop loop;
    std::string ran;
    auto kept = std::make_unique<EventDispatcher>();
    auto gone = std::make_unique<EventDispatcher>();
    // Counts who still holds the timeout callbacks: the test and the two copies captured below
    // make three.
    auto held = std::make_shared<int>(0);
    for (auto* owner : {kept.get(), gone.get()}) {
        char mark = owner == kept.get() ? 'k' : 'g';
        loop.scheduler.post(owner->lifeToken(), [&ran, mark] { ran += char(mark); });
        loop.scheduler.callLater(owner->lifeToken(),
                                 [&ran, mark] { ran += char(std::toupper(mark)); });
        // The owner that goes away has the earlier delay, 50 against 100, so an entry left behind
        // would show up as the next due time.
        loop.scheduler.setTimeout(owner->lifeToken(), mark == 'k' ? 100 : 50,
                                  [&ran, mark, held] { ran += mark == 'k' ? "1" : "2"; });
    }
    gone.reset();
    EXPECT_EQ(loop.scheduler.msUntilNextDue(), 100) << "the orphan's delay wakes nobody";
    stepFrame(loop.scheduler, loop.clock);
    EXPECT_EQ(ran, "kK");
    // What remains is the test's own pointer and the copy in the kept owner's timeout.
    EXPECT_EQ(held.use_count(), 2) << "the dropped delay let go of what it held";
    loop.advanceTo(100);
    EXPECT_EQ(ran, "kK1");
    EXPECT_EQ(loop.scheduler.msUntilNextDue(), -1);
}

TEST(Scheduler, AnOwnerGoneDuringATurnLosesItsLaterWork) {
    Loop loop;
    std::string ran;
    auto owner = std::make_unique<EventDispatcher>();
    loop.scheduler.setTimeout(10, [&] {
        ran += "a";
        owner.reset();
    });
    loop.scheduler.setTimeout(owner->lifeToken(), 20, [&] { ran += "b"; });
    // Both delays, 10 and 20, are due in this one turn. The owner therefore has to be checked just
    // before its callback runs, not when the turn collects its work.
    loop.advanceTo(30);
    EXPECT_EQ(ran, "a");
}
