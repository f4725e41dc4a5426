/*
 * Drives the logic behind the game screen without a display: a fake world, level reader, host and
 * analytics record what it asks of them, and the tests compare those records. A play is opened
 * with setData, started by onActivate as soon as the level's rows are there, covered through
 * onDeactivate, and taken up again through onAdd with the value the closed screen left, then
 * onActivate. Wins and failures come from the world's state changes, after which the world's own
 * ending waits in the host until runLater. Scores, unlocks and the last-level record go through
 * real game data.
 */
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/GameScreenLogic.h"

#include "support/GameDataTestBed.h"
#include "support/GameScreenFakes.h"

#include <gtest/gtest.h>

using namespace gorvix;
using nlohmann::json;
using testsupport::FakeGameScreenHost;
using testsupport::FakeLevelReader;
using testsupport::FakePlayWorld;
using testsupport::RecordingGameAnalytics;

namespace {

// Chapter c1: l1 (with a start screen), l2, l3; chapter c2: l4, l5.
const json DECLARATION = json::parse(R"({"chapters": [
  {"name": "c1", "unlocked": true, "groups": [
    {"sound": "Wind", "background": "bg_orange", "levels": [
      {"source": "levels/l1.txt", "unlocked": true, "onStartClass": "HowToPlayView",
       "onStartData": "digging"},
      {"source": "levels/l2.txt"}, {"source": "levels/l3.txt"}]}]},
  {"name": "c2", "groups": [
    {"sound": "Lava", "background": "bg_green1", "levels": [
      {"source": "levels/l4.txt"}, {"source": "levels/l5.txt"}]}]}
]})");
// 55 + 90 = 145 seconds; three stars within 12 seconds used, two within 30.
const json HEADER = json::parse(R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})");

// Opens on level l2, which has no start screen, so a bare onActivate reaches play. The logic works
// on the game data, world, reader, host and analytics declared before it, so it has to be torn
// down ahead of them.
struct GameScreenFlow : ::testing::Test {
    testsupport::GameDataTestBed bed;
    std::unique_ptr<GorvixData> gameData;
    FakePlayWorld world;
    FakeLevelReader reader;
    FakeGameScreenHost host;
    RecordingGameAnalytics analytics;
    std::unique_ptr<GameScreenLogic> logic;
    GameScreenDataPtr data;

    void SetUp() override {
        GorvixGlobals::reset();
        GameScreenLogic::ShowHint = false;
        gameData = std::make_unique<GorvixData>(*bed.stores, bed.shared, DECLARATION, "1.0.0");
        gameData->postConstruct();
        // Each level gets the same header, so the 145-second limit and the star bounds hold
        // whichever level a test opens.
        for (std::uint32_t c = 0; c < gameData->numChapters(); ++c)
            for (std::uint32_t l = 0; l < gameData->chapter(c).numLevels(); ++l)
                gameData->chapter(c).level(l).parseJSON(HEADER);
        Helper::init(*bed.stores);
        logic = std::make_unique<GameScreenLogic>(*gameData, world, reader, host, analytics);
        host.logic = logic.get();
        open(0, 1);
    }
    void TearDown() override {
        // The logic goes first, while the helper and the globals are still set up.
        logic.reset();
        Helper::reset();
        GorvixGlobals::reset();
    }
    void open(std::uint32_t chapterIndex, std::uint32_t levelIndex) {
        data = std::make_shared<GameScreenData>();
        data->chapter = &gameData->chapter(chapterIndex);
        data->chapterIndex = chapterIndex;
        data->levelIndex = levelIndex;
        // Three is the number of levels in c1, so l4 at (1, 0) becomes 1 * 3 + 0 = 3. A
        // declaration with another size for the first chapter would need a different sum.
        data->globalIndex = chapterIndex * 3 + levelIndex;
        logic->setData(data);
    }
    ILevel& level(std::uint32_t c, std::uint32_t l) { return gameData->chapter(c).level(l); }
    /// The navigator covers the screen with the pushed screen.
    void cover() { logic->onDeactivate(); }
    /// The pushed screen is popped, leaving `returned`.
    void uncover(std::any returned = {}) {
        // The returned value is handed over before any activation, because it decides whether the
        // screen stays. The pop counters are not reset here, so once a test has seen a pop, later
        // calls no longer activate the logic.
        logic->onAdd(returned);
        if (host.pops == 0 && host.popsToFirst == 0)
            logic->onActivate();
    }
    void win(std::int32_t timeLeft, std::uint32_t points) {
        // Time and points are set first because setState notifies the logic on the spot, and the
        // win is scored from both. The time is what is left: 140 of 145 seconds means 5 used.
        world.time = timeLeft;
        world.points = points;
        world.setState("success");
    }
    // Without a record this gives a null json, so a comparison fails instead of an empty optional
    // being read.
    json lastLevel() { return Helper::LastLevelData().value_or(json()); }
};

TEST_F(GameScreenFlow, StartsWhenBothTheStateAndTheFileAreReadyInEitherOrder) {
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "rows held" : "file read later");
        world.calls.clear();
        host.currentState = "init";
        // A synchronous reader hands its rows over within onActivate; the other holds them until
        // complete(), which covers both orders of state and file.
        reader.synchronous = sync;
        logic->onActivate();
        EXPECT_EQ(host.currentState, "game");
        if (!sync) {
            EXPECT_TRUE(world.calls.empty()) << "waits for the file";
            reader.complete();
        }
        std::vector<std::string> expected{"init", "buildLevel", "start"};
        if (!sync)
            expected.insert(expected.begin(), "done"); // the earlier play is ended first
        EXPECT_EQ(world.calls, expected);
        reader.complete(); // a further count does nothing
        EXPECT_EQ(world.count("init"), 1);
        cover();
    }
    EXPECT_EQ(world.lastParams.time, 145);
    EXPECT_EQ(world.lastParams.background, "bg_orange");
    EXPECT_EQ(world.lastParams.music, "Wind");
    EXPECT_EQ(world.lastParams.level, reader.rows);
    // One attempt for each pass of the loop, as both passes start the same level.
    EXPECT_EQ(level(0, 1).stats()->attempts(), 2u);
    EXPECT_EQ(bed.onDisk("l2").value_or(json())["stats"]["att"], 2) << "saved at each start";
    EXPECT_EQ(host.levelNumber, 2u);
    EXPECT_EQ(host.milestone, 3u);
}

TEST_F(GameScreenFlow, PauseThenResumeUnpausesWithoutANewStart) {
    logic->onActivate();
    // A move is left running on purpose: covering the screen has to stop the dog and clear the
    // touch, as no moveEnd follows.
    logic->onMove("moveRight");
    logic->onPauseButton();
    ASSERT_EQ(host.lastPush(), "PauseView");
    EXPECT_FALSE(std::any_cast<PauseData>(host.pushes.back().data).restoredFromBackground);
    cover();
    EXPECT_EQ(host.currentState, "init");
    EXPECT_EQ(reader.closes, 1);
    EXPECT_EQ(logic->level(), nullptr);
    EXPECT_EQ(world.count("stop"), 1) << "leaving play stops the dog";
    EXPECT_FALSE(logic->touchActive());
    EXPECT_EQ(host.counterResets, 1);

    // Covering cleared the logic's level and closed the reader, yet the world kept its play, so
    // the resume only has to lift the pause and redraw the counter.
    uncover(ViewAction(ViewAction::RESUME, false));
    EXPECT_EQ(world.count("init"), 1);
    EXPECT_FALSE(world.pause());
    EXPECT_EQ(world.gameState(), "playing");
    EXPECT_EQ(host.counterRedraws, 1);
    EXPECT_EQ(level(0, 1).stats()->attempts(), 1u) << "a resume is no attempt";
    EXPECT_EQ(analytics.without("view"), (std::vector<std::string>{"start l2"}));
}

// One value a covering screen can leave and what must follow from it: how often the screen is
// popped, how often the navigator goes to the first view, whether the level is built again, and
// which events are reported, view events left out.
struct ReturnCase {
    const char* name;
    std::any returned;
    int pops, popsToFirst;
    bool restarts;
    std::vector<std::string> reports;
};

// Gives gtest a readable name for a failing case; with no printer for the struct it would
// otherwise dump its bytes.
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

struct ReturnObjects : GameScreenFlow, ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnObjects, ActOnWhatThePausedScreenLeft) {
    const ReturnCase& c = GetParam();
    logic->onActivate();
    logic->onPauseButton();
    cover();
    // Start and pause have left their own entries, so both records are emptied to count only what
    // the return causes.
    analytics.events.clear();
    world.calls.clear();
    uncover(c.returned);
    EXPECT_EQ(host.pops, c.pops);
    EXPECT_EQ(host.popsToFirst, c.popsToFirst);
    EXPECT_EQ(world.count("init"), c.restarts ? 1 : 0);
    EXPECT_EQ(analytics.without("view"), c.reports);
    // Popping tells the view below which level to show; index 1 is l2 within its chapter. Going to
    // the first view, or starting the level again, leaves nothing to hand over.
    auto out = logic->createReturnObject();
    if (c.pops) {
        const ViewCommand* command = viewDataAs<ViewCommand>(out);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->command, "showLevel");
        EXPECT_EQ(command->index(), 1u);
        EXPECT_FALSE(logic->createReturnObject().has_value()) << "given once";
    } else {
        EXPECT_FALSE(out.has_value());
    }
    // Leaving replaces the -1 values written at the start of play with zeros, since the level was
    // neither won nor failed. The restarting cases are left out, as a new start has written its
    // own record by then.
    if (c.pops || c.popsToFirst) {
        EXPECT_EQ(lastLevel(), json({{"level", "l2"}, {"score", 0}, {"stars", 0}, {"time", 0}}));
    }
}

// REPLAY is reported as "replay unknown": by then the covered logic holds no level, whereas the
// replay button pressed during play reports "replay l2". In the restarting cases the old play's
// end is reported before the new start. The last argument turns the case name into the test name,
// which gtest wants unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    All, ReturnObjects,
    ::testing::Values(
        ReturnCase{"levels", ViewAction(ViewAction::LEVELS), 1, 0, false, {"end l2 0 0 0"}},
        ReturnCase{"menu", ViewAction(ViewAction::MAIN_MENU), 0, 1, false, {"end l2 0 0 0"}},
        ReturnCase{"replay",
                   ViewAction(ViewAction::REPLAY),
                   0,
                   0,
                   true,
                   {"replay unknown", "end l2 0 0 0", "start l2"}},
        // Nothing to act on: the activation starts the level anew.
        ReturnCase{"none", std::any{}, 0, 0, true, {"end l2 0 0 0", "start l2"}},
        ReturnCase{
            "other", ViewAction("something else"), 0, 0, true, {"end l2 0 0 0", "start l2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenFlow, AWinScoresUnlocksRecordsEndsLaterAndShowsLevelComplete) {
    logic->onActivate();
    // Starting already writes a record, with -1 in each number for a play that has no result yet.
    EXPECT_EQ(lastLevel(), json({{"level", "l2"}, {"score", -1}, {"stars", -1}, {"time", -1}}));
    ASSERT_FALSE(level(0, 2).unlocked());
    // 5 of the 145 seconds are used, within the 12 allowed for three stars.
    win(140, 500);
    EXPECT_TRUE(level(0, 2).unlocked()) << "a first win unlocks the next level";
    EXPECT_EQ(world.count("done"), 0) << "not inside the world's own notification";
    ASSERT_EQ(host.lastPush(), "LevelCompleteView");
    auto pushed = std::any_cast<GameScreenDataPtr>(host.pushes.back().data);
    EXPECT_EQ(pushed, data) << "the same object";
    EXPECT_EQ(data->level, &level(0, 1));
    EXPECT_EQ(data->highscore, true);
    LevelStats* stats = level(0, 1).stats();
    EXPECT_EQ(stats->milestoneReached(), 3u);
    EXPECT_EQ(lastLevel(),
              json({{"level", "l2"}, {"score", stats->totalPoints()}, {"stars", 3}, {"time", 5}}));
    EXPECT_EQ(analytics.without("view").back(),
              "end l2 " + std::to_string(stats->totalPoints()) + " 3 5");
    // The logic hears of the win from inside setState, so ending the world there would re-enter
    // it; the call waits in the host's queue instead. The level end was already reported at the
    // win, so running the queue must not add a second one.
    host.runLater();
    EXPECT_EQ(world.count("done"), 1);
    EXPECT_EQ(analytics.without("view").size(), 2u) << "one level end per start";

    // A second win unlocks nothing, yet is scored and recorded.
    cover();
    // Locked again by hand, so that an unlock by the second win would show. That win uses 145 -
    // 100 = 45 seconds and, with only 10 points, brings no new highscore.
    level(0, 2).setUnlocked(false);
    uncover(ViewAction(ViewAction::REPLAY));
    win(100, 10);
    EXPECT_FALSE(level(0, 2).unlocked());
    EXPECT_EQ(data->highscore, false);
    EXPECT_EQ(lastLevel()["time"], 45);
}

TEST_F(GameScreenFlow, AFailureRecordsAndShowsLevelFailed) {
    logic->onActivate();
    // Time 0 means the whole 145 seconds were used. A failure records the bare points, 70, and no
    // stars.
    world.points = 70;
    world.time = 0;
    world.setState("failed");
    EXPECT_EQ(lastLevel(), json({{"level", "l2"}, {"score", 70}, {"stars", 0}, {"time", 145}}));
    ASSERT_EQ(host.lastPush(), "LevelFailView");
    EXPECT_EQ(std::any_cast<LevelData>(host.pushes.back().data).level, &level(0, 1));
    EXPECT_EQ(world.count("done"), 0);
    host.runLater();
    EXPECT_EQ(world.count("done"), 1);
    cover();
    uncover(); // a tap: the level again
    EXPECT_EQ(world.count("init"), 2);
}

TEST_F(GameScreenFlow, NextLevelWithinTheChapterThenIntoOneNeverEntered) {
    logic->onActivate();
    win(140, 0);
    host.runLater();
    cover();
    uncover(ViewAction(ViewAction::NEXT_LEVEL));
    // The logic moves the shared data object on in place, so the test sees the new indices through
    // its own pointer.
    EXPECT_EQ(data->levelIndex, 2u);
    EXPECT_EQ(data->globalIndex, 2u);
    EXPECT_EQ(logic->level(), &level(0, 2));
    EXPECT_EQ(world.count("init"), 2);

    // From the last level of c1 into c2, never entered: back to the chapter list.
    win(140, 0);
    host.runLater();
    cover();
    // Here the logic does not move on by itself. The command it leaves is a chain: "pop" for the
    // receiver and, inside it, "showChapter" with index 1 for c2.
    uncover(ViewAction(ViewAction::NEXT_LEVEL));
    EXPECT_EQ(host.pops, 1);
    auto out = logic->createReturnObject();
    const ViewCommand* command = viewDataAs<ViewCommand>(out);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->command, "pop");
    ASSERT_NE(command->next(), nullptr);
    EXPECT_EQ(command->next()->command, "showChapter");
    EXPECT_EQ(command->next()->index(), 1u);
}

TEST_F(GameScreenFlow, NextLevelIntoAnEnteredChapterAndPastTheLast) {
    // One attempt on l5 is enough for c2 to count as entered, though the level to open next is l4,
    // the chapter's first.
    level(1, 1).incAttempts();
    open(0, 2);
    logic->onActivate();
    EXPECT_EQ(host.padsAlpha, 1.0);
    win(140, 0);
    host.runLater();
    cover();
    uncover(ViewAction(ViewAction::NEXT_LEVEL));
    EXPECT_EQ(host.pops, 0);
    EXPECT_EQ(data->chapterIndex, 1u);
    EXPECT_EQ(data->chapter, &gameData->chapter(1));
    EXPECT_EQ(data->levelIndex, 0u);
    EXPECT_EQ(data->globalIndex, 3u);
    EXPECT_EQ(host.levelNumber, 4u);
    EXPECT_EQ(host.padsAlpha, 0.5) << "faded from the fourth level on";

    // Only the data is changed here: l5 needs no play or win of its own for NEXT_LEVEL to find
    // that nothing follows it.
    open(1, 1);
    cover();
    uncover(ViewAction(ViewAction::NEXT_LEVEL));
    EXPECT_EQ(host.popsToFirst, 1) << "after the last level of the last chapter: the menu";
}

TEST_F(GameScreenFlow, BackKeyPauses) {
    logic->onActivate();
    logic->onBackKey();
    EXPECT_TRUE(world.pause());
    EXPECT_EQ(host.lastPush(), "PauseView");
}

TEST_F(GameScreenFlow, BackgroundPausesShowsThePauseScreenAndResumesFromIt) {
    open(0, 0); // a level with a start screen
    logic->onActivate();
    ASSERT_EQ(host.lastPush(), "HowToPlayView");
    // The start screen closes without a value, and the activation that follows starts the play.
    cover();
    uncover();
    ASSERT_EQ(world.gameState(), "playing");
    logic->onMove("moveLeft");

    // The shell's background notice, then the view's deactivation.
    GorvixGlobals::applicationActive = false;
    // The flags have to be set before onDeactivate, which tells the background from an ordinary
    // covering by them. Here it pauses the world, pushes the pause screen itself and keeps the
    // "game" state, where a covering would go back to "init".
    GorvixGlobals::setRestoredFromBackground(true);
    logic->onDeactivate();
    EXPECT_TRUE(world.pause());
    EXPECT_EQ(world.count("stop"), 1);
    ASSERT_EQ(host.lastPush(), "PauseView");
    EXPECT_TRUE(std::any_cast<PauseData>(host.pushes.back().data).restoredFromBackground);
    EXPECT_EQ(host.currentState, "game") << "the background leaves the display as it is";

    // Back again; the pause screen covers (its removal clears the flag), then Resume.
    GorvixGlobals::applicationActive = true;
    GorvixGlobals::setRestoredFromBackground(false);
    // Counted after the pause screen was pushed, so a repeated HowToPlayView would raise it.
    std::size_t pushes = host.pushes.size();
    uncover(ViewAction(ViewAction::RESUME, true));
    EXPECT_FALSE(world.pause());
    EXPECT_EQ(world.count("init"), 1);
    EXPECT_EQ(host.pushes.size(), pushes) << "no start screen again";

    // A later Next builds and starts the next level anew.
    win(140, 0);
    host.runLater();
    cover();
    uncover(ViewAction(ViewAction::NEXT_LEVEL));
    EXPECT_EQ(world.count("init"), 2);
    EXPECT_EQ(world.gameState(), "playing");
}

TEST_F(GameScreenFlow, StartScreenBeforeEveryStartButNotAfterTheBackground) {
    open(0, 0);
    logic->onActivate();
    ASSERT_EQ(host.pushes.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(host.pushes[0].data), "digging");
    // The level file is not even asked for until the start screen is gone.
    EXPECT_EQ(reader.loads, 0);
    cover();
    uncover();
    EXPECT_EQ(world.count("start"), 1);
    EXPECT_EQ(host.pushes.size(), 1u);

    // Elsewhere than in a pause: the app went away and came back onto the running level.
    GorvixGlobals::setRestoredFromBackground(true);
    logic->onActivate();
    EXPECT_EQ(host.pushes.size(), 1u);
    GorvixGlobals::setRestoredFromBackground(false);

    // A retry after a failure shows it again.
    world.setState("failed");
    host.runLater();
    cover();
    uncover();
    EXPECT_EQ(host.lastPush(), "HowToPlayView");

    // A start screen the navigator does not know is skipped: the level starts at once.
    host.known = {"PauseView"};
    cover();
    uncover();
    EXPECT_EQ(world.count("start"), 2);
}

TEST_F(GameScreenFlow, AScreenOpenedAfterABackgroundStillShowsTheStartScreen) {
    // The app went away and came back on the level list: no screen has been removed since, so
    // the flag is still up when the level is chosen, yet there is no play to go back to.
    GorvixGlobals::setRestoredFromBackground(true);
    open(0, 0);
    logic->onActivate();
    EXPECT_EQ(host.lastPush(), "HowToPlayView");
    EXPECT_EQ(reader.loads, 0);
    EXPECT_EQ(world.count("start"), 0);
}

TEST_F(GameScreenFlow, PauseWhileTheFileLoadsStillStartsTheLevelAfterResume) {
    reader.synchronous = false;
    logic->onActivate();
    logic->onPauseButton(); // the world has never played: it takes the paused state
    ASSERT_EQ(host.lastPush(), "PauseView");
    cover();
    uncover(ViewAction(ViewAction::RESUME, false));
    // The rows arrive only after the resume, so the start happens here, once, and the earlier
    // paused state must not carry over into the new play.
    reader.complete();
    EXPECT_EQ(world.count("start"), 1);
    EXPECT_EQ(world.gameState(), "playing");
    EXPECT_FALSE(world.pause());
}

TEST_F(GameScreenFlow, TheWorldEndsWhenTheScreenGoesForGood) {
    logic->onActivate();
    // The world is ended within this call, without a runLater. The level counts as left, with
    // zeros like the other unfinished plays.
    logic->onRemovedForGood();
    EXPECT_EQ(world.gameState(), "notready");
    EXPECT_EQ(analytics.without("view").back(), "end l2 0 0 0");
    EXPECT_EQ(lastLevel()["time"], 0);
}

TEST_F(GameScreenFlow, AnUnreadableFileGoesBackToTheLevelList) {
    reader.synchronous = false;
    logic->onActivate();
    reader.fail();
    EXPECT_EQ(host.readError, GameScreenLogic::READ_ERROR_TEXT);
    EXPECT_EQ(host.pops, 0);
    // The way back is queued with a delay so that the message can be read; the test runs the
    // stored callback by hand.
    ASSERT_EQ(host.delayed.size(), 1u);
    host.delayed[0].second();
    EXPECT_EQ(host.pops, 1);
    auto out = logic->createReturnObject();
    ASSERT_NE(viewDataAs<ViewCommand>(out), nullptr);
    EXPECT_EQ(viewDataAs<ViewCommand>(out)->index(), 1u);
}

TEST_F(GameScreenFlow, TheWayBackAfterAnUnreadableFileWaitsForTheScreenToBeOnTop) {
    reader.synchronous = false;
    logic->onActivate();
    reader.fail();
    logic->onPauseButton(); // pressed while the message shows: the pause screen covers it
    ASSERT_EQ(host.lastPush(), "PauseView");
    cover();
    ASSERT_EQ(host.delayed.size(), 1u);
    // This callback belongs to the first failure and fires while another screen is on top. It must
    // do nothing, since a pop now would remove the pause screen.
    host.delayed[0].second();
    EXPECT_EQ(host.pops, 0) << "the pause screen is not taken for the game screen";
    EXPECT_FALSE(logic->createReturnObject().has_value());

    uncover(ViewAction(ViewAction::RESUME, false)); // read again, and still unreadable
    reader.fail();
    // The spent callback stays in the list, so the second failure's is at index 1.
    ASSERT_EQ(host.delayed.size(), 2u);
    host.delayed[1].second();
    EXPECT_EQ(host.pops, 1);
}

TEST_F(GameScreenFlow, MovesGoToTheDogAndStarsFollowTheCountdown) {
    logic->onActivate();
    for (const char* move : {"moveUp", "moveEnd", "moveEnd", "moveLeft", "moveDown", "moveEnd"})
        logic->onMove(move);
    // The first three calls are init, buildLevel and start. Six moves give five calls, because the
    // second moveEnd in a row finds no move to end.
    EXPECT_EQ(std::vector<std::string>(world.calls.begin() + 3, world.calls.end()),
              (std::vector<std::string>{"moveUp", "stop", "moveLeft", "moveDown", "stop"}));
    // Used time is 145 minus the tick: exactly 12 still gives three stars, 13 gives two, and
    // tick(10) means 135 used, past the 30 for two stars.
    world.tick(145 - 12);
    EXPECT_EQ(logic->milestone(), 3u);
    world.tick(145 - 13);
    EXPECT_EQ(logic->milestone(), 2u);
    world.tick(10);
    EXPECT_EQ(host.milestone, 1u);
    // Replay builds the level again and brings back three stars. It is reported ahead of the old
    // play's end, and the new start comes last.
    logic->onReplayButton();
    EXPECT_EQ(host.milestone, 3u);
    EXPECT_EQ(world.count("init"), 2);
    EXPECT_EQ(level(0, 1).stats()->attempts(), 1u) << "the replay button counts no attempt";
    EXPECT_EQ(analytics.without("view"),
              (std::vector<std::string>{"start l2", "replay l2", "end l2 0 0 0", "start l2"}));
}

TEST_F(GameScreenFlow, HintButtonHoldsTheCountdownUntilThePopupCloses) {
    logic->onActivate();
    logic->onHintButton();
    EXPECT_TRUE(GameScreenLogic::ShowHint);
    // The host gets the level number counted from 1, so level index 1 asks for hint 2.
    EXPECT_EQ(host.hints, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(world.count("holdHint"), 1);
    EXPECT_EQ(analytics.events.back(), "hint l2");
    logic->onHintClosed();
    EXPECT_FALSE(GameScreenLogic::ShowHint);
    EXPECT_EQ(world.count("releaseHint"), 1);
}

TEST(GameScreenRules, HintOnLevelsOneToTenAndFifteen) {
    // Running to 20 also checks around the lone 15: levels 11 to 14 and 16 to 20 must have no
    // hint.
    for (std::uint32_t n = 1; n <= 20; ++n)
        EXPECT_EQ(GameScreenLogic::hasHint(n), n <= 10 || n == 15) << n;
}

} // namespace
