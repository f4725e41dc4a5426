/*
 * Plays small levels, written as rows of characters, through a MyWorld and checks its countdown,
 * scoring, states, tear-down, blasts and background. A play goes through init, buildLevel and
 * start, ends by an exit or a loss, and is cleared by done; bed.build stops short of start, while
 * bed.play includes it. Time moves only when a test moves it, and runTo takes a point on the bed's
 * clock, not a duration. The bed also records notifications and sound calls, so the tests can
 * check how often and in which order things were announced. The countdown is reached through
 * static calls, which also have to work with no play at all.
 */
#include "support/WorldTestBed.h"

#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/Stinger.h"
#include "games/gorvix/model/UnbreakableTile.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/TransientText.h"

#include "platform/core/Timer.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <gtest/gtest.h>

#include <typeinfo>

using gorvix::MyWorld;
using worldtest::WorldTestBed;

namespace {

// A dog walled in: a play that only the clock can end.
const std::vector<std::string> SAFE = {"###", "#!#", "###"};

int countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

/// The walled-in dog's play with that much time, started.
void playSafe(WorldTestBed& bed, std::int32_t seconds) {
    // On a fresh bed the clock has not moved yet, so the times later given to runTo are also the
    // play's own times.
    bed.build(SAFE, seconds);
    bed.world.start();
}

// The ticking sounds in the order they were played, with all other effects left out.
std::vector<std::string> tickSounds(const WorldTestBed& bed) {
    std::vector<std::string> ticks;
    for (const auto& id : bed.fxPlayed())
        if (id == "tik" || id == "tok")
            ticks.push_back(id);
    return ticks;
}

} // namespace

TEST(MyWorld, CountdownTicksInTheLastTwentySecondsAndLosesAtZero) {
    WorldTestBed bed;
    bed.build(SAFE, 55);
    EXPECT_EQ(bed.world.timeLeft(), 55);
    EXPECT_EQ(bed.count("timerTick"), 1);
    bed.world.start();
    // Building announces the time once and starting announces it again, which is the 2 in the
    // totals further down.
    EXPECT_EQ(bed.count("timerTick"), 2);
    EXPECT_EQ(bed.world.gameState(), "playing");

    bed.runTo(34'980);
    // At 34.98 s only 34 whole seconds have gone: 55 - 34 = 21, one above the range that ticks.
    EXPECT_EQ(bed.world.timeLeft(), 21);
    EXPECT_TRUE(tickSounds(bed).empty());
    bed.runTo(35'000);
    EXPECT_EQ(bed.world.timeLeft(), 20);
    // Even seconds sound tik and odd ones tok, so 20 begins with tik and 0 ends with it.
    EXPECT_EQ(tickSounds(bed), std::vector<std::string>{"tik"});
    bed.runTo(36'000);
    EXPECT_EQ(bed.world.timeLeft(), 19);
    EXPECT_EQ(tickSounds(bed), (std::vector<std::string>{"tik", "tok"}));

    bed.runTo(54'980);
    EXPECT_EQ(bed.world.gameState(), "playing");
    bed.runTo(55'000);
    EXPECT_EQ(bed.world.timeLeft(), 0);
    EXPECT_EQ(bed.world.gameState(), "failed");
    auto ticks = tickSounds(bed);
    // From 20 down to 0 there are 21 ticks, 11 on even seconds and 10 on odd ones.
    ASSERT_EQ(ticks.size(), 21u);
    EXPECT_EQ(ticks.back(), "tik");
    EXPECT_EQ(countOf(ticks, "tok"), 10);
    // The two announcements from building and starting, then one for each of the 55 seconds.
    EXPECT_EQ(bed.count("timerTick"), 2 + 55);
    // The play is over: the countdown is stopped and reset.
    EXPECT_FALSE(MyWorld::countdown()->running());
    bed.runTo(60'000);
    EXPECT_EQ(bed.count("timerTick"), 2 + 55);
}

TEST(MyWorld, APauseKeepsTheFractionOfASecondThatHadRun) {
    WorldTestBed bed;
    playSafe(bed, 55);
    bed.runTo(1000);
    EXPECT_EQ(bed.world.timeLeft(), 54);
    bed.runTo(1300);
    bed.world.setPause(true);
    EXPECT_EQ(bed.world.gameState(), "paused");
    // The 3.7 s spent paused must not be counted.
    bed.runTo(5000);
    EXPECT_EQ(bed.world.timeLeft(), 54);
    bed.world.setPause(false);
    EXPECT_EQ(bed.world.gameState(), "playing");
    // 300 ms had run before the pause: the second ends 700 ms after the resume.
    bed.runTo(5680);
    EXPECT_EQ(bed.world.timeLeft(), 54);
    bed.runTo(5700);
    EXPECT_EQ(bed.world.timeLeft(), 53);
    // Pausing on and off within a second gains nothing either.
    for (int i = 0; i < 10; ++i) {
        // The pauses fall at 5800, 5900 and so on up to 6700. If each resume began a fresh second,
        // none would ever be completed in these 100 ms steps and the time would stay at 53.
        bed.runTo(5700 + 100 * (i + 1));
        bed.world.setPause(true);
        bed.world.setPause(false);
    }
    bed.runTo(6700);
    EXPECT_EQ(bed.world.timeLeft(), 52);
}

TEST(MyWorld, AStalledLoopCostsEverySecondItStalled) {
    WorldTestBed bed;
    playSafe(bed, 55);
    bed.runTo(500);
    // Five seconds pass without a loop turn; the late tick counts them all.
    bed.clock.advance(5000);
    bed.frame();
    // 5500 ms have run, so five whole seconds are taken off at once: 55 - 5 = 50.
    EXPECT_EQ(bed.world.timeLeft(), 50);
    // The five seconds share one announcement, added to those from building and starting.
    EXPECT_EQ(bed.count("timerTick"), 3);
    // The half second left over from the stall still counts, so the next tick keeps to the old
    // beat and comes at 6000, not at 6500.
    bed.runTo(6000);
    EXPECT_EQ(bed.world.timeLeft(), 49);
}

TEST(MyWorld, TheLastTickIsHeardAfterTheLoss) {
    WorldTestBed bed;
    playSafe(bed, 2);
    bed.runTo(2000);
    ASSERT_EQ(bed.world.gameState(), "failed");
    // The screen tears the play down at the next frame.
    bed.frame();
    bed.world.done();
    using Kind = RecordingSoundPlayer::Call::Kind;
    const auto& calls = bed.sound.calls;
    // Searching backwards finds the last tick played. What lies between rbegin and this position
    // is then everything that was called after it.
    auto last = std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) {
        return c.kind == Kind::PlayFX && (c.id == "tik" || c.id == "tok");
    });
    // The iterator is dereferenced next, so a play without a tick has to end the test here.
    ASSERT_NE(last, calls.rend());
    EXPECT_EQ(last->id, "tik");
    // Looks only at the calls made after the tick. A stop for the world counts whether it names
    // tik or gives no id, and find_if returns its end, last, when there is none.
    auto cut = std::find_if(calls.rbegin(), last, [](const auto& c) {
        return c.kind == Kind::StopFX && c.component == "world" && (c.id.empty() || c.id == "tik");
    });
    EXPECT_EQ(cut, last) << "the last tick was stopped";
}

TEST(MyWorld, ABlastInTheFrameThePlayEndsStartsNothing) {
    WorldTestBed bed;
    bed.play({"!.....", "......"});
    const std::size_t visualsBefore = bed.view().visuals().size();
    bed.world.playerExit();
    // Ending the play makes sound calls of its own; they are cleared so that only what the blast
    // adds is looked at.
    bed.sound.calls.clear();
    // The square covers the dog at (0, 0), which would die if the play were still on.
    bed.world.createExplosion({0, 0, 3, 2});
    EXPECT_FALSE(bed.dog()->isDisposed());
    EXPECT_EQ(bed.view().visuals().size(), visualsBefore);
    EXPECT_TRUE(bed.fxPlayed().empty());
    EXPECT_EQ(bed.world.gameState(), "success");
}

// The pause and the hint hold the countdown independently, and it runs only when neither does.
// Both orders of release are tried, since closing the hint must not undo a pause, nor the end of a
// pause undo an open hint.
TEST(MyWorld, TheHintHoldsTheCountdownAndNeverReleasesAPausedOne) {
    WorldTestBed bed;
    bed.build(SAFE, 55);
    bed.world.start();
    platform::Timer& timer = *MyWorld::countdown();

    // Hint closed over a paused world: the countdown stays stopped.
    bed.world.setPause(true);
    MyWorld::pauseHint(true);
    MyWorld::pauseHint(false);
    EXPECT_FALSE(timer.running());
    bed.runTo(4000);
    EXPECT_EQ(bed.world.timeLeft(), 55);

    // Unpaused under an open hint: still stopped until the hint closes.
    MyWorld::pauseHint(true);
    bed.world.setPause(false);
    EXPECT_FALSE(timer.running());
    bed.runTo(8000);
    EXPECT_EQ(bed.world.timeLeft(), 55);
    EXPECT_EQ(bed.world.gameState(), "playing");
    MyWorld::pauseHint(false);
    EXPECT_TRUE(timer.running());
    bed.runTo(9000);
    // Both holds were set before any time had run, so the first second begins when the hint closes
    // at 8000 and ends at 9000.
    EXPECT_EQ(bed.world.timeLeft(), 54);
}

TEST(MyWorld, PauseHintWithoutAPlayDoesNothing) {
    MyWorld::pauseHint(true);
    MyWorld::pauseHint(false);
    EXPECT_EQ(MyWorld::countdown(), nullptr);
    WorldTestBed bed;
    bed.play(SAFE);
    // The hint opened and closed before this play existed has left no hold behind.
    EXPECT_TRUE(MyWorld::countdown()->running());
}

TEST(MyWorld, ScoreMultipliersFromTheSixthAndEleventhGainOfAKind) {
    WorldTestBed bed;
    bed.play(SAFE);
    std::vector<unsigned> totals;
    for (int i = 0; i < 12; ++i) {
        bed.world.addScore("dust", 10, 20);
        totals.push_back(bed.world.score());
    }
    // Gains 1 to 5 add 100 each, 6 to 10 add 200 and from the 11th on 300: 500 + 1000 = 1500, then
    // 1800 and 2100.
    EXPECT_EQ(totals, (std::vector<unsigned>{100, 200, 300, 400, 500, 700, 900, 1100, 1300, 1500,
                                             1800, 2100}));
    bed.world.addScore("fly", 0, 0);
    // Each kind has a count of its own, so after twelve gains of dust the first fly still adds its
    // plain 1000.
    EXPECT_EQ(bed.world.score(), 3100u);
    bed.world.addScore("kitty", 0, 0);
    EXPECT_EQ(bed.world.score(), 4100u);
    bed.world.addScore("rock", 0, 0);
    EXPECT_EQ(bed.world.score(), 4100u);
    // Twelve gains of dust, one fly and one kitty. The rock is worth nothing, so it is neither
    // announced nor, as counted below, given a floating number.
    EXPECT_EQ(bed.count("score"), 14);

    // Each gain floats its points from where it was scored, on the effects plane.
    int texts = 0;
    for (const auto& v : bed.view().visuals())
        if (auto* t = dynamic_cast<mobile::TransientText*>(v.get())) {
            ++texts;
            EXPECT_EQ(t->plane(), MyWorld::EFFECTS_PLANE);
            EXPECT_DOUBLE_EQ(t->width(), WorldTestBed::CELL / 2);
        }
    EXPECT_EQ(texts, 14);

    // A new play starts the counts again.
    bed.play(SAFE);
    bed.world.addScore("dust", 0, 0);
    EXPECT_EQ(bed.world.score(), 100u);
}

TEST(MyWorld, NothingIsScoredOutsideAPlayOrWhileItIsTornDown) {
    WorldTestBed bed;
    bed.build({"#####", "#!#S#", "#####"});
    // The level is built but not started, so this gain is refused.
    bed.world.addScore("dust", 0, 0);
    EXPECT_EQ(bed.world.score(), 0u);
    bed.world.start();
    // The boxed monster would score if it went in play...
    auto monster = bed.at<gorvix::Stinger>(3, 1);
    ASSERT_TRUE(monster);
    bed.world.done();
    // ...but the tear-down destroys it without points.
    EXPECT_TRUE(monster->isDisposed());
    EXPECT_EQ(bed.world.score(), 0u);
    EXPECT_EQ(bed.count("score"), 0);

    bed.build({"#####", "#!#S#", "#####"});
    bed.world.start();
    // The same monster destroyed during a play does score, which shows that it was the tear-down
    // that withheld the points.
    bed.world.destroyObject(*bed.at<gorvix::Stinger>(3, 1));
    EXPECT_EQ(bed.world.score(), 1000u);
}

TEST(MyWorld, ProgressCountsThreeBalls) {
    WorldTestBed bed;
    bed.build({"######", "#!iii#", "######"});
    EXPECT_EQ(bed.count("progress"), 0);
    bed.world.start();
    // Starting counts the balls in one by one, and each one is announced.
    EXPECT_EQ(bed.count("progress"), 3);
    EXPECT_DOUBLE_EQ(bed.world.progress(), 0);
    EXPECT_EQ(bed.world.countRemainingBalls(), 3u);
    std::vector<double> seen;
    for (int i = 0; i < 3; ++i) {
        bed.world.doneBall();
        seen.push_back(bed.world.progress());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(bed.count("progress"), 6);
    // Never more dropped than there are, never fewer than none remaining.
    bed.world.doneBall();
    EXPECT_DOUBLE_EQ(bed.world.progress(), 1.0);
    EXPECT_EQ(bed.world.countRemainingBalls(), 0u);
}

// With no balls the share of dropped ones would be zero divided by zero; it has to read as 0, even
// after a ball is reported.
TEST(MyWorld, ProgressIsZeroWithoutBalls) {
    WorldTestBed bed;
    bed.play(SAFE);
    EXPECT_DOUBLE_EQ(bed.world.progress(), 0);
    bed.world.doneBall();
    EXPECT_DOUBLE_EQ(bed.world.progress(), 0);
}

TEST(MyWorld, KeysNeverGoBelowZero) {
    WorldTestBed bed;
    bed.play({"####", "#!l#", "####"});
    EXPECT_EQ(bed.world.countKeys(), 1u);
    bed.world.removeKey();
    // One removal too many is dropped and not kept as a debt, or the key added afterwards would
    // only bring the count back to 0.
    bed.world.removeKey();
    EXPECT_EQ(bed.world.countKeys(), 0u);
    bed.world.addKey();
    EXPECT_EQ(bed.world.countKeys(), 1u);
}

// The end of a play outranks a pause, and a change is announced only when it shows: start, pause
// and resume make three, although pause is requested twice. The exit makes the fourth and the
// first done the fifth.
TEST(MyWorld, StatePrecedenceAndRefusals) {
    WorldTestBed bed;
    bed.build(SAFE);
    EXPECT_EQ(bed.world.gameState(), "notready");
    EXPECT_EQ(bed.count("gameState"), 0);
    bed.world.start();
    bed.world.setPause(true);
    bed.world.setPause(true);
    bed.world.setPause(false);
    EXPECT_EQ(bed.noteLog.back(), "gameState playing");
    EXPECT_EQ(bed.count("gameState"), 3);

    bed.world.playerExit();
    EXPECT_EQ(bed.world.gameState(), "success");
    EXPECT_FALSE(bed.world.isStarted());
    EXPECT_EQ(bed.count("gameState"), 4);
    // The end stands: a pause shows nothing, a loss is refused, and nothing is announced.
    bed.world.setPause(true);
    EXPECT_EQ(bed.world.gameState(), "success");
    EXPECT_EQ(bed.world.state() & MyWorld::GAME_FAIL, 0);
    EXPECT_EQ(bed.count("gameState"), 4);
    // The pause after the end still mutes the world although the state does not show it.
    EXPECT_TRUE(bed.sound.getComponentMuteFlag("world"));

    bed.world.done();
    EXPECT_EQ(bed.world.gameState(), "notready");
    EXPECT_EQ(bed.count("gameState"), 5);
    EXPECT_EQ(bed.world.view(), nullptr);
    bed.world.done();
    EXPECT_EQ(bed.count("gameState"), 5);
}

TEST(MyWorld, ASecondStartWithoutANewBuildIsRefused) {
    WorldTestBed bed;
    bed.build({"#####", "#!i #", "#####", "  v  "});
    bed.world.start();
    EXPECT_EQ(bed.world.countRemainingBalls(), 1u);
    bed.world.playerExit();
    // This start finds a play that has ended and no new level, so it must change nothing.
    bed.world.start();
    // The ball was not counted twice and the ended play was not restarted.
    EXPECT_EQ(bed.world.countRemainingBalls(), 1u);
    EXPECT_EQ(bed.world.gameState(), "success");
    EXPECT_EQ(bed.count("progress"), 1);

    bed.build({"#####", "#!i #", "#####", "  v  "});
    bed.world.start();
    EXPECT_EQ(bed.world.gameState(), "playing");
    EXPECT_EQ(bed.world.countRemainingBalls(), 1u);
}

TEST(MyWorld, TheLossComesOneFrameAfterTheDogIsDestroyed) {
    WorldTestBed bed;
    bed.play(SAFE);
    bed.frame();
    bed.world.destroyObject(*bed.dog());
    // Destroying the dog does not end the play by itself; the loss is found when the next frame
    // runs.
    EXPECT_EQ(bed.world.gameState(), "playing");
    bed.frame();
    EXPECT_EQ(bed.world.gameState(), "failed");
    EXPECT_FALSE(bed.world.isStarted());
    EXPECT_EQ(bed.noteLog.back(), "gameState failed");
}

// The check for a missing dog does not ask whether there ever was one, so an empty level fails the
// same way.
TEST(MyWorld, ALevelWithoutADogIsLostAtItsFirstFrame) {
    WorldTestBed bed;
    bed.play({"###"});
    EXPECT_EQ(bed.world.gameState(), "playing");
    bed.frame();
    EXPECT_EQ(bed.world.gameState(), "failed");
}

TEST(MyWorld, StopSilencesTheWorldAndMutesOnPause) {
    WorldTestBed bed;
    bed.play(SAFE);
    bed.world.setPause(true);
    EXPECT_TRUE(bed.sound.getComponentMuteFlag("world"));
    bed.world.setPause(false);
    EXPECT_FALSE(bed.sound.getComponentMuteFlag("world"));
    bed.sound.calls.clear();
    bed.world.playerExit();
    using Kind = RecordingSoundPlayer::Call::Kind;
    // The two calls are read by index. More may follow them, but effects must be silenced first
    // and the music second.
    ASSERT_GE(bed.sound.calls.size(), 2u);
    EXPECT_EQ(bed.sound.calls[0].kind, Kind::StopFX);
    EXPECT_EQ(bed.sound.calls[0].component, "world");
    EXPECT_EQ(bed.sound.calls[1].kind, Kind::StopMusic);
}

TEST(MyWorld, TheLevelIsBuiltFromTheRowsInReadingOrder) {
    WorldTestBed bed;
    // The rows differ in length and hold two characters that stand for no piece, Z and E. These
    // are skipped without using up an id, so the bomb in the last row is obj4.
    bed.build({"!o", " .Z", "Es"});
    const auto& objects = bed.world.objects();
    ASSERT_EQ(objects.size(), 4u);
    const std::vector<std::pair<std::string, const std::type_info*>> expected = {
        {"obj1", &typeid(gorvix::Player)},
        {"obj2", &typeid(gorvix::ForcedObject)},
        {"obj3", &typeid(gorvix::Sand)},
        {"obj4", &typeid(gorvix::Bomb)}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(objects[i]->id(), expected[i].first);
        // typeid on the dereferenced object gives its real class, so a subclass in its place would
        // not pass.
        EXPECT_EQ(typeid(*objects[i]), *expected[i].second);
    }
    EXPECT_TRUE(bed.at<gorvix::Bomb>(1, 2));
    // The cell of the Z exists, as the grid is as wide as the longest row, but it is empty.
    EXPECT_EQ(bed.world.grid()->getEl(2, 1)->objects().size(), 0u);
    EXPECT_EQ(bed.dog()->id(), "obj1");

    // Ids go on growing across plays of one world.
    bed.build({"!"});
    EXPECT_EQ(bed.world.objects().front()->id(), "obj5");
}

TEST(MyWorld, RowsAndColumnsBeyondTheGridAreIgnoredAndTheLastDogIsSteered) {
    WorldTestBed bed;
    bed.build({"!#", "#!"});
    // Dogs stand at (0, 0) and (1, 1). The later one in reading order is the one steered, hence x
    // = 1.
    EXPECT_EQ(bed.dog()->x(), 1);
    // Works on a copy, so the bed's own params keep their size and level.
    auto params = std::make_shared<gorvix::MyWorldParams>(*bed.params);
    params->width = 1;
    params->height = 1;
    params->level = {"!##", "###"};
    bed.world.done();
    bed.world.init(params);
    bed.world.buildLevel();
    // In a grid of one cell only the dog at (0, 0) is left of the six characters.
    EXPECT_EQ(bed.world.objects().size(), 1u);
}

TEST(MyWorld, WrongParamsAreRefusedWithTheGamesMessage) {
    WorldTestBed bed;
    bed.build(SAFE);
    bed.world.done();
    // The container and the size are filled in, so that the type is what gets refused.
    auto plain = std::make_shared<mobile::WorldParams>();
    plain->viewContainer = bed.container.get();
    plain->width = plain->height = 1;
    try {
        bed.world.init(plain);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The text is compared letter for letter and must stay exactly as it is.
        EXPECT_STREQ(
            e.what(),
            "The world params should be of type MyWorldPrams for instantiating this class");
    }
}

TEST(MyWorld, BlastsShowTheirSquareAndChainOneAnimationAtATime) {
    WorldTestBed bed;
    bed.play({"!.....", ".%s%%.", "......"});
    platform::TextureCache textures(GORVIX_SOURCE_ASSETS);
    auto explode = mobile::SpriteSheetData::load(textures, "atlases/effects/explode");
    // Reading the length from the sheet lets the test follow the animation: n frames need n - 1
    // steps to reach the last one.
    const int passes = static_cast<int>(explode->totalFrames()) - 1;
    ASSERT_GT(passes, 0);

    // Covers columns 0 to 2: the dog, the breakable tile at (1, 1) and the bomb at (2, 1). The
    // bomb's own square then covers columns 1 to 3, so the tile at column 3 goes with it and the
    // one at column 4 stays.
    bed.world.createExplosion({0, 0, 3, 3});
    // The dog in the square dies at once, the rest waits for the animation's end.
    EXPECT_TRUE(bed.dog()->isDisposed());
    // Finds the blasts by their size, as the dog's death effect is no wider than a cell. The list
    // is made anew on each call because the view drops finished visuals.
    auto effects = [&] {
        std::vector<mobile::GameVisual*> list;
        for (const auto& v : bed.view().visuals())
            if (auto* g = dynamic_cast<mobile::GameVisual*>(v.get());
                g && g->plane() == MyWorld::EFFECTS_PLANE && g->width() > WorldTestBed::CELL)
                list.push_back(g);
        return list;
    };
    ASSERT_EQ(effects().size(), 1u); // the dog's death shows in its own cell
    EXPECT_DOUBLE_EQ(effects()[0]->x(), 0);
    EXPECT_DOUBLE_EQ(effects()[0]->y(), 0);
    EXPECT_DOUBLE_EQ(effects()[0]->width(), 3 * WorldTestBed::CELL);

    // Only the view is advanced: the dog's loss would end the frame loop at the next frame.
    for (int i = 0; i < passes - 1; ++i)
        bed.view().enterFrame(0);
    EXPECT_TRUE(bed.at<gorvix::BreakableTile>(1, 1));
    EXPECT_TRUE(bed.at<gorvix::Bomb>(2, 1));
    // The last step of the animation is the one that destroys what stands in the square.
    bed.view().enterFrame(0);
    EXPECT_FALSE(bed.at<gorvix::BreakableTile>(1, 1));
    EXPECT_FALSE(bed.at<gorvix::Bomb>(2, 1));
    // The bomb went off in its turn: its own square waits one more animation.
    EXPECT_TRUE(bed.at<gorvix::BreakableTile>(3, 1));
    for (int i = 0; i < passes; ++i)
        bed.view().enterFrame(0);
    EXPECT_FALSE(bed.at<gorvix::BreakableTile>(3, 1));
    EXPECT_TRUE(bed.at<gorvix::BreakableTile>(4, 1));
}

TEST(MyWorld, BackgroundAndBorderLineUpWithTheCells) {
    WorldTestBed bed;
    // 60-pixel cells in a 182 x 170 arena: the maze stands at (1, 25). The border takes the first
    // unbreakable wall found column by column from the left (the yellow one below, not the blue
    // one further right on top).
    bed.build({"..#", "$.!"}, 55, 182, 170);
    bed.params->background = "bg_orange";
    mobile::View& view = bed.view();
    const auto& rect = view.viewRect();
    // The maze is 3 * 60 = 180 by 2 * 60 = 120, centred in the arena: (182 - 180) / 2 = 1 and (170
    // - 120) / 2 = 25.
    EXPECT_EQ(rect, (mobile::Rect{1, 25, 180, 120}));
    // The background name is taken up when a level is built, so the play is made again. The old
    // view goes with done and has to be fetched anew.
    bed.world.done();
    bed.world.init(bed.params);
    bed.world.buildLevel();
    platform::Shape* back = bed.view().background();
    ASSERT_TRUE(back);
    // So that pictures repeated from the shape's origin line up with the cells.
    EXPECT_DOUBLE_EQ(back->x(), -59);
    EXPECT_DOUBLE_EQ(back->y(), -35);
    // Below every plane.
    EXPECT_EQ(bed.arena.getChildIndex(back), 0);
    int rects = 0;
    std::vector<platform::Rect> drawn;
    for (const auto& cmd : back->graphics().commands())
        if (auto* r = std::get_if<platform::Graphics::DrawRect>(&cmd))
            drawn.push_back(r->rect);
    rects = static_cast<int>(drawn.size());
    ASSERT_EQ(rects, 5); // the maze's picture and four border strips
    EXPECT_EQ(drawn[0], (platform::Rect{60, 60, 180, 120}));
    // The strips fill the arena around the maze. The top one starts at 59 - 59 = 0 and 35 - 35 = 0
    // in the arena, is as wide as the arena and 25 high, just down to the maze.
    EXPECT_EQ(drawn[1], (platform::Rect{59, 35, 182, 25}));
    EXPECT_EQ(drawn[2], (platform::Rect{59, 60, 1, 120}));
    EXPECT_EQ(drawn[3], (platform::Rect{240, 60, 1, 120}));
    EXPECT_EQ(drawn[4], (platform::Rect{59, 180, 182, 25}));

    std::shared_ptr<platform::Texture> border;
    // The loop keeps the last fill, which belongs to the border because the maze's picture is
    // drawn before it.
    for (const auto& cmd : back->graphics().commands())
        if (auto* fill = std::get_if<platform::Graphics::BitmapFill>(&cmd))
            border = fill->texture;
    ASSERT_TRUE(border);
    // Draws a wall's sprite alone on a texture of one cell, so its pixels can be compared with the
    // border's.
    auto pictureOf = [&](int x, int y) {
        auto* sprite =
            dynamic_cast<mobile::GameVisual*>(bed.at<gorvix::UnbreakableTile>(x, y)->visual());
        auto t = platform::Texture::create(60, 60, 0xFF000000);
        t->draw(sprite->shape());
        return t->getPixels();
    };
    EXPECT_EQ(border->getPixels(), pictureOf(0, 1));
    EXPECT_NE(border->getPixels(), pictureOf(2, 0));
}

TEST(MyWorld, APlayLostByTheCountdownCanBeTornDownFromTheNotification) {
    WorldTestBed bed;
    bed.build(SAFE, 2);
    // done announces a state too. The test for failed keeps this listener from calling it again on
    // that second notification.
    bed.world.addEventListener(MyWorld::GAME_STATE, [&](platform::Event&) {
        if (bed.world.gameState() == "failed")
            bed.world.done();
    });
    bed.world.start();
    // Runs on past the loss at 2000, so later frames also have to cope with a play that is gone.
    bed.runTo(2100);
    EXPECT_EQ(bed.world.gameState(), "notready");
    EXPECT_EQ(bed.world.view(), nullptr);
    EXPECT_EQ(MyWorld::countdown(), nullptr);
}

TEST(MyWorld, ATearDownFromAPiecesCallIsRefusedAndThePlayGoesOn) {
    WorldTestBed bed;
    bed.play({"####", "#!.#", "####"});
    bool refused = false;
    // The exception is caught inside the listener, so it does not cut short the move that led to
    // the score.
    bed.world.addEventListener(MyWorld::SCORE, [&](platform::Event&) {
        try {
            bed.world.done();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    // The dig is scored while the dog's move into the sand is under way.
    bed.world.playerController().moveRight();
    bed.frames(20);
    EXPECT_TRUE(refused);
    EXPECT_EQ(bed.world.score(), 100u);
    EXPECT_EQ(bed.dog()->x(), 2);
    EXPECT_EQ(bed.world.gameState(), "playing");
    ASSERT_TRUE(bed.world.view());
    // The same call is accepted once it no longer comes from within a piece's move.
    bed.world.done();
    EXPECT_EQ(bed.world.gameState(), "notready");
}

TEST(MyWorld, FloatingNumbersShowInTheScoreFontsGreen) {
    WorldTestBed bed;
    bed.play(SAFE);
    bed.world.addScore("dust", 0, 0);
    std::shared_ptr<platform::Texture> picture;
    for (const auto& v : bed.view().visuals())
        if (auto* t = dynamic_cast<mobile::TransientText*>(v.get()))
            for (const auto& c : t->shape().graphics().commands())
                if (auto* r = std::get_if<platform::Graphics::DrawBitmapRect>(&c))
                    picture = r->texture;
    ASSERT_TRUE(picture);
    int seen = 0, green = 0, redOrBlue = 0;
    // The top byte is the opacity, so fully transparent pixels are skipped. The mask picks the red
    // and blue bytes together, and one pixel with either is enough to fail.
    for (std::uint32_t argb : picture->getPixels())
        if (argb >> 24) {
            ++seen;
            redOrBlue += (argb & 0x00FF00FF) != 0;
            green += ((argb >> 8) & 0xFF) > 0;
        }
    // Without a visible pixel the check on red and blue would pass for an empty picture.
    EXPECT_GT(seen, 0);
    EXPECT_GT(green, 0);
    EXPECT_EQ(redOrBlue, 0);
}

TEST(MyWorld, TheBackgroundShapeDrawsOnlyWhatTheLevelHas) {
    // Without a picture nothing is drawn inside the maze; without an unbreakable wall (sand,
    // breakable walls and crystals do not count) there is no border around it.
    struct Case {
        std::vector<std::string> rows;
        std::string background;
        std::size_t rects;
    };
    // The picture gives one rectangle and the border four. A picture name that cannot be found is
    // treated as none, so the last case keeps its four border strips.
    for (const Case& c : {Case{{"..%", "1.!"}, "", 0}, Case{{"..%", "1.!"}, "bg_orange", 1},
                          Case{{"..#", "1.!"}, "", 4}, Case{{"..#", "1.!"}, "bg_orange", 5},
                          Case{{"..#", "1.!"}, "no/such", 4}}) {
        WorldTestBed bed;
        bed.build(c.rows, 55, 182, 170);
        bed.params->background = c.background;
        bed.world.done();
        bed.world.init(bed.params);
        bed.world.buildLevel();
        platform::Shape* back = bed.view().background();
        ASSERT_TRUE(back);
        std::size_t rects = 0;
        for (const auto& cmd : back->graphics().commands())
            rects += std::holds_alternative<platform::Graphics::DrawRect>(cmd);
        EXPECT_EQ(rects, c.rects) << c.rows[0] << " " << c.background;
    }
}

TEST(MyWorld, ALeversSignalOpensBothDoorsAndFreesTheMonsterBehindThem) {
    WorldTestBed bed;
    // The wanderer stands boxed in by two doors; the dog's lever is their only key.
    bed.play({"#######", "#!l####", "####d##", "###dS##", "#######"});
    auto monster = bed.at<gorvix::Stinger>(4, 3);
    auto up = bed.at<gorvix::Door>(4, 2), left = bed.at<gorvix::Door>(3, 3);
    ASSERT_TRUE(monster && up && left);
    // Two seconds give the boxed monster time to try and fail before the lever is used.
    bed.frames(120);
    EXPECT_EQ(up->state(), "closed");
    EXPECT_FALSE(monster->isInMotion());

    bed.world.playerController().moveRight();
    bed.frames(12);
    bed.world.playerController().stop();
    int frames = 0;
    // The limit of 600 frames ends the wait if the doors never open; the assertion on motion below
    // then reports it.
    while (!monster->isInMotion() && frames++ < 600)
        bed.frame();
    // The lever was the only key, so pulling it brings the count to 0, and that opens both doors.
    EXPECT_EQ(bed.world.countKeys(), 0u);
    EXPECT_EQ(up->state(), "open");
    EXPECT_EQ(left->state(), "open");
    ASSERT_TRUE(monster->isInMotion());
    // Its move goes into one of the doorways.
    EXPECT_TRUE((monster->x() == 4 && monster->y() == 2) ||
                (monster->x() == 3 && monster->y() == 3));
}
