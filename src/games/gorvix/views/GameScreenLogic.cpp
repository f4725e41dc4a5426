/*
 * Runs a level's life as a set of reactions to the view, the world and the reader. onAdd comes
 * before onActivate and leaves flags for it; onActivate picks the level and triggers the load and
 * the state change, whose two signals meet in count, which starts or resumes the play. From then
 * on the world's state events drive the rest through onWorldState: reporting, scoring and opening
 * the next screen. m_started holds the id of the play whose end is still to be recorded, so a play
 * is closed at most once. m_level is null while another screen covers this one, and most handlers
 * check it first.
 */
#include "games/gorvix/views/GameScreenLogic.h"

#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/IGameScreenAnalytics.h"
#include "games/gorvix/views/IGameScreenHost.h"
#include "games/gorvix/views/ILevelReader.h"
#include "games/gorvix/views/IPlayWorld.h"
#include "platform/core/Log.h"
#include "platform/storage/FileEvent.h"

#include <algorithm>

namespace gorvix {

bool GameScreenLogic::ShowHint = false;

namespace {
constexpr std::uint32_t HINT_LAST_OF_FIRST_RUN = 10;
constexpr std::uint32_t HINT_EXTRA_LEVEL = 15;
constexpr std::uint32_t FRESH_MILESTONE = 3;

nlohmann::json lastLevelRecord(const std::string& id, std::int64_t score, std::int64_t stars,
                               std::int64_t time) {
    return {{"level", id}, {"score", score}, {"stars", stars}, {"time", time}};
}
} // namespace

GameScreenLogic::GameScreenLogic(IGameData& gameData, IPlayWorld& world, ILevelReader& reader,
                                 IGameScreenHost& host, IGameScreenAnalytics& analytics)
    : m_gameData(gameData), m_world(world), m_reader(reader), m_host(host), m_analytics(analytics) {
    m_stateListener = platform::ScopedListener(world, IPlayWorld::GAME_STATE,
                                               [this](platform::Event&) { onWorldState(); });
    m_tickListener = platform::ScopedListener(world, IPlayWorld::TIMER_TICK,
                                              [this](platform::Event&) { onTimerTick(); });
    m_completeListener = platform::ScopedListener(reader, platform::Event::COMPLETE,
                                                  [this](platform::Event&) { count(); });
    m_errorListener =
        platform::ScopedListener(reader, platform::FileEvent::IO_ERROR, [this](platform::Event& e) {
            // The cast is unchecked, so a reader must send IO_ERROR as a FileEvent.
            onReaderError(static_cast<const platform::FileEvent&>(e).message());
        });
}

GameScreenLogic::~GameScreenLogic() = default;

bool GameScreenLogic::hasHint(std::uint32_t levelNumber) {
    // Numbers 1 to 10 and 15. Callers pass globalIndex + 1, not the index itself.
    return levelNumber <= HINT_LAST_OF_FIRST_RUN || levelNumber == HINT_EXTRA_LEVEL;
}

// ---- navigation ----

void GameScreenLogic::onAdd(const std::any& returned) {
    const ViewAction* object = viewDataAs<ViewAction>(returned);
    // An empty or different return value leaves the flags alone, and the next activation is an
    // ordinary start.
    if (!object)
        return;
    if (object->restoredFromBackground.value_or(false))
        m_previousViewWasPause = true;
    const std::string& action = object->action;
    if (action == ViewAction::RESUME) {
        m_resumeAfterPause = true;
    } else if (action == ViewAction::LEVELS) {
        if (m_data)
            m_returnObject = ViewCommand::showLevel(m_data->levelIndex);
        m_world.done();
        m_host.popView();
    } else if (action == ViewAction::MAIN_MENU) {
        m_world.done();
        m_host.popToFirstView();
    } else if (action == ViewAction::REPLAY) {
        m_analytics.replayButton(UNKNOWN_LEVEL);
        // m_data stays as it is, so the activation that follows loads and starts the same level
        // afresh.
        m_world.done();
    } else if (action == ViewAction::NEXT_LEVEL) {
        goToNextLevel();
    }
}

void GameScreenLogic::goToNextLevel() {
    if (!m_data || !m_data->chapter)
        return;
    IChapter& current = *m_data->chapter;
    // At least 1, as the number divides below. With 20 levels, index 4 gives chapter + 0 and level
    // 5; index 19 gives chapter + 1 and level 0.
    std::uint32_t numLevels = std::max<std::uint32_t>(1, current.numLevels());
    std::uint32_t nextChapter = m_data->chapterIndex + (m_data->levelIndex + 1) / numLevels;
    if (nextChapter >= m_gameData.numChapters()) {
        m_world.done();
        m_host.popToFirstView();
        return;
    }
    std::uint32_t nextLevel = (m_data->levelIndex + 1) % numLevels;
    IChapter& chapter = m_gameData.chapter(nextChapter);
    bool entered = false;
    // A chapter counts as entered once one of its levels has stats. One without goes through the
    // level select instead of starting directly.
    for (std::uint32_t i = 0; i < chapter.numLevels() && !entered; ++i)
        entered = chapter.level(i).stats() != nullptr;
    if (!entered) {
        m_returnObject = ViewCommand::pop(ViewCommand::showChapter(nextChapter));
        m_world.done();
        m_host.popView();
        return;
    }
    // The fields move on together: the indexes find the level in its chapter, while globalIndex
    // runs on across chapters and gives the number shown to the player.
    m_data->levelIndex = nextLevel;
    m_data->chapterIndex = nextChapter;
    m_data->chapter = &chapter;
    m_data->globalIndex += 1;
}

std::any GameScreenLogic::createReturnObject() {
    std::any out = std::move(m_returnObject);
    // A moved-from std::any is not guaranteed to be empty; the reset makes a second call return
    // nothing.
    m_returnObject.reset();
    return out;
}

// ---- activation ----

void GameScreenLogic::onActivate() {
    m_analytics.view(VIEW_NAME);
    bool resumedFromPause = false;
    bool backFromBackground = false;
    if (m_previousViewWasPause || GorvixGlobals::restoredFromBackground()) {
        // m_changes is kept on this path. If the play had started, it is already 2 or more, so the
        // signals of the load below go past 2 and do not start the level again; lifting the pause
        // is enough.
        m_world.setPause(false);
        resumedFromPause = m_previousViewWasPause;
        // Only a play under way is returned to: a screen opened while the flag is still up
        // (the app came back on another screen, which nothing has removed since) starts afresh.
        backFromBackground = !m_previousViewWasPause && m_world.hasView();
    } else {
        m_changes = 0;
    }
    if (!m_data || !m_data->chapter || m_data->levelIndex >= m_data->chapter->numLevels()) {
        platform::Log::warning("game screen: no level to play");
        return;
    }
    m_level = &m_data->chapter->level(m_data->levelIndex);

    // A start screen belongs to a start, not to a return from the background onto a play.
    bool startScreen = !m_level->onStartClass().empty() && !m_continueAfterTransientView &&
                       !m_resumeAfterPause && !backFromBackground;
    bool pushed = false;
    if (startScreen) {
        // Stays set until count starts the level, so the activation after the start screen closes
        // goes on to the load instead of showing it again.
        m_continueAfterTransientView = true;
        const nlohmann::json& startData = m_level->onStartData();
        std::string tutorial =
            startData.is_string() ? startData.get<std::string>() : startData.dump();
        // A start screen the program does not know (a level file naming another) is skipped.
        pushed = m_host.pushView(m_level->onStartClass(), tutorial);
    }
    if (!pushed) {
        // The reader's COMPLETE and the entry into "game" give count its two signals. While a
        // start screen is up neither is asked for; the next activation does it.
        m_reader.load(*m_level);
        m_host.enterState(STATE_GAME);
    }
    if (resumedFromPause)
        m_resumeAfterPause = false;
}

void GameScreenLogic::onEnterGame() {
    count();
}

void GameScreenLogic::count() {
    // Exactly the second signal passes: the first gives 1, and a third or later one gives 3 or
    // more and is ignored. The increment comes first, so a signal counts even when there is no
    // level.
    if (++m_changes != 2 || !m_level || !m_data)
        return;
    std::uint32_t number = m_data->globalIndex + 1;
    m_host.showLevelNumber(number);
    // The comparison uses the index from 0: levels numbered 1 to 3 keep full pads, and number 4 is
    // the first with faded ones.
    m_host.setPadsAlpha(m_data->globalIndex >= GAMEPAD_BLUR_ABOVE_LEVEL ? GAMEPAD_BLUE_FACTOR
                                                                        : 1.0);
    // A resume needs a play to resume: a pause taken while the file was still loading on the
    // world's first play leaves nothing built, and the level starts instead.
    if (m_resumeAfterPause && m_world.hasView()) {
        m_resumeAfterPause = false;
        m_host.redrawCounter();
        m_world.setPause(false);
        return;
    }
    m_resumeAfterPause = false;
    m_continueAfterTransientView = false;
    m_milestone = FRESH_MILESTONE;
    m_host.showMilestone(m_milestone);
    resetWorld();
    // Attempts grow with a start through here. A resume has returned above, and the screen's own
    // replay button calls resetWorld directly.
    m_level->incAttempts();
    m_level->save();
    m_host.setHintVisible(hasHint(number));
}

// Ends whatever play stands and builds a new one from what the reader holds, so a replay needs no
// second load. The pause is lifted before the old play is ended, and init, buildLevel and start
// follow in that order.
void GameScreenLogic::resetWorld() {
    if (!m_level)
        return;
    if (m_world.pause())
        m_world.setPause(false);
    if (m_world.hasView())
        m_world.done();
    MyWorldParams params;
    params.level = m_reader.data();
    params.width = m_reader.width();
    params.height = m_reader.height();
    params.time = static_cast<std::int32_t>(m_level->maxTime());
    // The world takes the picture's name and finds it in its backgrounds folder itself.
    params.background = m_level->background();
    params.music = m_level->sound();
    m_playMaxTime = m_level->maxTime();
    m_world.init(params);
    m_world.buildLevel();
    m_world.start();
}

void GameScreenLogic::onDeactivate() {
    m_previousViewWasPause = false;
    stopMoves();
    if (GorvixGlobals::applicationActive) {
        if (m_host.state() == STATE_GAME) {
            m_host.resetCounter();
            // Leaving "game" lets the next activation enter it again; without a change of state,
            // onEnterGame would not come and count would miss a signal.
            m_host.enterState(STATE_INIT);
        }
        m_reader.close();
        m_level = nullptr;
    } else {
        // The app itself went to the background: the level, the reader and the built world are
        // kept for the return.
        m_world.setPause(true);
    }
}

void GameScreenLogic::stopMoves() {
    // The pads forget held directions without a "moveEnd" when they leave the stage, so the dog
    // is stopped here, or it would walk on by itself after a resume.
    if (m_touchActive) {
        m_touchActive = false;
        m_world.stop();
    }
}

void GameScreenLogic::onRemovedForGood() {
    stopMoves();
    m_reader.close();
    m_world.done();
    if (ShowHint) {
        // The flag is static and outlives this screen, so an open popup must not leave it set for
        // the next one.
        ShowHint = false;
        m_world.pauseHint(false);
    }
}

// ---- the world's events ----

std::uint32_t GameScreenLogic::secondsUsed() const {
    std::int32_t left = std::max<std::int32_t>(0, m_world.timeLeft());
    // With 90 seconds allowed and 30 left this gives 60. More time left than allowed gives 0
    // instead of wrapping round below zero.
    return m_playMaxTime > std::uint32_t(left) ? m_playMaxTime - std::uint32_t(left) : 0;
}

void GameScreenLogic::recordEnd(std::uint32_t points, std::uint32_t stars, std::uint32_t seconds) {
    if (!m_started)
        return;
    std::string id = *m_started;
    // Emptied before reporting, with the id copied out first. A further end of the same play finds
    // nothing to record.
    m_started.reset();
    m_analytics.levelEnd(id, points, stars, seconds, id == m_gameData.finalLevel());
    Helper::setLastLevelData(lastLevelRecord(id, points, stars, seconds));
}

void GameScreenLogic::endWorldLater() {
    // Not from inside the world's own notification: the world is torn down just after it.
    m_host.callLater([this] { m_world.done(); });
}

void GameScreenLogic::onWorldState() {
    std::string state = m_world.gameState();
    if (state == "playing") {
        // "playing" can come again within one play, as after a pause; m_started is still set then,
        // and the start is not reported twice.
        if (!m_started && m_level) {
            m_started = m_level->getLevelID();
            m_analytics.levelStart(*m_started);
            // The -1 values mark a play without a result until recordEnd writes the real ones.
            Helper::setLastLevelData(lastLevelRecord(*m_started, -1, -1, -1));
        }
    } else if (state == "paused") {
        // On every system, also from the background, so a return lands on the pause screen.
        PauseData data{m_host.takePicture(), GorvixGlobals::restoredFromBackground()};
        m_host.pushView(PAUSE_VIEW, data);
    } else if (state == "success") {
        if (!m_level || !m_data)
            return;
        LevelStats* before = m_level->stats();
        // Has to be worked out before updateStats records this win. A level without stats, or with
        // a milestone of 0, has not been won yet.
        bool firstWin = !before || before->milestoneReached() == 0;
        std::uint32_t timeLeft = std::uint32_t(std::max<std::int32_t>(0, m_world.timeLeft()));
        m_data->highscore = m_level->updateStats(timeLeft, m_world.score(), m_data->chapterIndex,
                                                 m_data->levelIndex);
        // The data carries the level on, because m_level is cleared when the next screen covers
        // this one.
        m_data->level = m_level;
        if (LevelStats* stats = m_level->stats())
            recordEnd(stats->totalPoints(), stats->milestoneReached(), secondsUsed());
        if (firstWin)
            m_gameData.unlockNextLevel(m_data->chapterIndex, m_data->levelIndex);
        endWorldLater();
        m_host.pushView(LEVEL_COMPLETE_VIEW, m_data);
    } else if (state == "failed") {
        recordEnd(m_world.score(), 0, secondsUsed());
        endWorldLater();
        m_host.pushView(LEVEL_FAIL_VIEW, LevelData{m_level});
    } else if (state == "notready") {
        // A play dropped midway is closed with zeroes. After a recorded win or loss m_started is
        // empty, and this does nothing.
        recordEnd(0, 0, 0);
    }
}

void GameScreenLogic::onTimerTick() {
    if (!m_level || !m_world.hasView())
        return;
    m_milestone =
        m_level->milestoneAt(std::uint32_t(std::max<std::int32_t>(0, m_world.timeLeft())));
    m_host.showMilestone(m_milestone);
}

void GameScreenLogic::onReaderError(const std::string& message) {
    platform::Log::warning("game screen: " + message);
    m_host.showReadError(READ_ERROR_TEXT);
    m_host.callAfter(READ_ERROR_MS, [this] {
        // Covered meanwhile (the pause button still works under the message): the pop would
        // take the screen on top instead. The next activation reads the file again.
        if (!m_level)
            return;
        if (m_data)
            m_returnObject = ViewCommand::showLevel(m_data->levelIndex);
        m_world.done();
        m_host.popView();
    });
}

// ---- buttons and moves ----

void GameScreenLogic::onPauseButton() {
    // Opens no screen itself: the pause screen is pushed in onWorldState when the world reports
    // "paused".
    m_world.setPause(true);
}

void GameScreenLogic::onBackKey() {
    onPauseButton();
}

void GameScreenLogic::onReplayButton() {
    if (!m_level)
        return;
    m_analytics.replayButton(m_level->getLevelID());
    m_milestone = FRESH_MILESTONE;
    m_host.showMilestone(m_milestone);
    resetWorld();
}

void GameScreenLogic::onHintButton() {
    if (!m_level || !m_data)
        return;
    // The hint has its own hold on the world, apart from setPause. onHintClosed or
    // onRemovedForGood releases it.
    m_world.pauseHint(true);
    ShowHint = true;
    m_host.openHint(m_data->globalIndex + 1);
    m_analytics.hintButton(m_started.value_or(UNKNOWN_LEVEL));
}

void GameScreenLogic::onHintClosed() {
    ShowHint = false;
    m_world.pauseHint(false);
}

void GameScreenLogic::onMove(const std::string& type) {
    using C = GamepadConsts;
    if (type == C::MOVE_END) {
        stopMoves();
        return;
    }
    if (type == C::MOVE_UP)
        m_world.moveUp();
    else if (type == C::MOVE_DOWN)
        m_world.moveDown();
    else if (type == C::MOVE_LEFT)
        m_world.moveLeft();
    else if (type == C::MOVE_RIGHT)
        m_world.moveRight();
    else
        return;
    // Set for a known direction alone, since stopMoves stops the world just when this is true.
    m_touchActive = true;
}

} // namespace gorvix
