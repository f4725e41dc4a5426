/*
 * Tests timed effects, alone, in sequence and in parallel, by stepping a manual clock and
 * comparing the target's values and the logged events with worked-out times. Frames fall at whole
 * milliseconds of a 60 Hz clock: 16, 33, 50 and so on up to 100 and beyond. Values follow the
 * exact schedule, while events carry the time of the frame that noticed them, so the two can
 * differ by part of a frame.
 */
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/ui/Effect.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct EffectsFixture : ::testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    Sprite target;
    std::vector<std::string> log;

    // Logs entries such as "move:start@16". The name is captured by value because the lambdas
    // outlive the call.
    template <class E> E* logged(E* e, const std::string& name) {
        e->addEventListener(Effect::EFFECT_START, [this, name](Event&) {
            log.push_back(name + ":start@" + std::to_string(scheduler.now()));
        });
        e->addEventListener(Effect::EFFECT_END, [this, name](Event&) {
            log.push_back(name + ":end@" + std::to_string(scheduler.now()));
        });
        return e;
    }
    void frame() { stepFrame(scheduler, clock); }
    void frames(int n) { stepFrames(scheduler, clock, n); }
};

TEST_F(EffectsFixture, SequenceTimesEachChildFromTheEndOfTheLast) {
    Sequence seq(scheduler);
    seq.setTarget(&target);
    auto* shortMove = seq.addChild(std::make_unique<Move>(scheduler));
    shortMove->xTo = 100;
    shortMove->duration = 10;
    auto* move = seq.addChild(std::make_unique<Move>(scheduler));
    move->xBy = 100;
    move->duration = 100;
    move->easer = std::make_shared<Linear>();
    seq.addChild(std::make_unique<Pause>(scheduler, 40));
    seq.addChild(std::make_unique<SetAction>(scheduler, [this] { target.setVisible(false); }));
    auto* fade = seq.addChild(std::make_unique<Fade>(scheduler));
    fade->alphaTo = 0;
    fade->duration = 200;
    fade->startDelay = 30;
    fade->easer = std::make_shared<Linear>();
    logged(&seq, "seq");
    logged(move, "move");
    logged(fade, "fade");
    // 10 + 100 + 40 + 0 + 30 + 200 = 380: the action takes no time, and the fade's start delay
    // counts.
    EXPECT_EQ(seq.totalDuration(), 380);

    seq.play();
    EXPECT_EQ(target.x(), 0);
    frame(); // 16 ms: the short move ended at 10, the second one runs since then
    // The short move left x at 100 at time 10. The second has run for 6 of its 100 ms, adding 6.
    EXPECT_EQ(target.x(), 106);
    while (scheduler.now() < 100)
        frame();
    EXPECT_EQ(scheduler.now(), 100);
    // 100 - 10 = 90 ms into the second move, so x is 100 + 90. Timing it from the frame at 16
    // would give 184.
    EXPECT_EQ(target.x(), 190);
    frame(); // 116: the move ended at 110
    EXPECT_EQ(target.x(), 200);
    EXPECT_TRUE(target.visible());
    while (scheduler.now() < 150)
        frame();
    EXPECT_FALSE(target.visible()) << "the action ran when the pause ended at 150";
    while (scheduler.now() < 280)
        frame();
    EXPECT_EQ(scheduler.now(), 283);
    // The fade's turn comes at 150 and its delay ends at 180. At 283 it has run 103 of 200 ms, so
    // alpha is 1 - 0.515 = 0.485.
    EXPECT_NEAR(target.alpha(), 1 - (283 - 180) / 200.0, 1e-9);
    while (seq.isPlaying())
        frame();
    EXPECT_EQ(scheduler.now(), 383) << "the first frame at or after 380";
    EXPECT_EQ(target.alpha(), 0);
    // The move began at 10 and ended at 110 but is logged at 16 and 116, the next frames. The
    // fade's start is logged at 150, before its delay has passed, and the sequence ends after its
    // last child.
    EXPECT_EQ(log, (std::vector<std::string>{"seq:start@0", "move:start@16", "move:end@116",
                                             "fade:start@150", "fade:end@383", "seq:end@383"}));
}

TEST_F(EffectsFixture, ParallelElasticScaleOvershootsAndSettles) {
    Parallel par(scheduler);
    par.setTarget(&target);
    auto* scale = par.addChild(std::make_unique<Scale>(scheduler));
    scale->scaleXFrom = scale->scaleYFrom = 0.2;
    scale->scaleXTo = scale->scaleYTo = 1;
    scale->duration = 500;
    scale->easer = std::make_shared<Elastic>();
    bool set = false;
    auto* action = par.addChild(std::make_unique<SetAction>(scheduler, [&] { set = true; }));
    logged(action, "set");
    logged(&par, "par");
    par.play();
    // Children start inside play(), with no frame needed: the action has run and the starting
    // scale is already applied.
    EXPECT_TRUE(set);
    EXPECT_DOUBLE_EQ(target.scaleX(), 0.2);
    double most = 0;
    while (par.isPlaying()) {
        frame();
        // The final value is exactly 1, so the overshoot shows only in the highest value seen on
        // the way.
        most = std::max(most, target.scaleX());
    }
    EXPECT_GT(most, 1.05) << "elastic easing overshoots";
    EXPECT_EQ(target.scaleX(), 1);
    EXPECT_EQ(target.scaleY(), 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"par:start@0", "set:start@0", "set:end@0", "par:end@500"}));
}

TEST_F(EffectsFixture, StopKeepsValuesAndEndJumpsToThem) {
    Move move(scheduler);
    move.setTarget(&target);
    move.xFrom = 0;
    move.xTo = 100;
    move.easer = std::make_shared<Linear>();
    move.duration = 100;
    std::vector<std::string> events;
    // t is captured by value because the loop variable changes before any event arrives.
    for (const char* t : {Effect::EFFECT_STOP, Effect::EFFECT_END})
        move.addEventListener(t, [&, t](Event&) { events.push_back(t); });
    move.play();
    // Three frames reach 50 ms, halfway through the move.
    frames(3);
    double x = target.x();
    move.stop();
    frames(3);
    EXPECT_EQ(target.x(), x);
    // Stopping sends the stop event first and then the end event, so a listener for the end alone
    // also hears of a stop.
    EXPECT_EQ(events, (std::vector<std::string>{"effectStop", "effectEnd"}));
    move.play();
    frame();
    // Ends the move after one frame of a 100 ms run, yet the target lands on its final value.
    move.end();
    EXPECT_EQ(target.x(), 100);
    EXPECT_FALSE(move.isPlaying());
}

TEST(Easing, EndsAndShapes) {
    Linear linear;
    Sine sine;
    Back back;
    Elastic elastic;
    // Every easing must start at 0 and finish at 1, whatever it does between, or effects would
    // jump at their ends.
    for (const IEaser* e : std::initializer_list<const IEaser*>{&linear, &sine, &back, &elastic}) {
        EXPECT_NEAR(e->ease(0), 0, 1e-12);
        EXPECT_NEAR(e->ease(1), 1, 1e-12);
    }
    EXPECT_NEAR(sine.ease(0.5), 0.5, 1e-12);
    EXPECT_LT(sine.ease(0.25), 0.25) << "slow start";
    EXPECT_LT(back.ease(0.1), 0) << "backs up first";
    EXPECT_GT(back.ease(0.9), 1) << "overshoots the end";
    // The elastic curve has already passed its end value a fifth of the way in.
    EXPECT_GT(elastic.ease(0.2), 1);
}

} // namespace
