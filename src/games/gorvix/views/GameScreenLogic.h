#pragma once

#include "games/gorvix/views/ViewData.h"
#include "platform/core/EventDispatcher.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace gorvix {

class IGameData;
class IGameScreenAnalytics;
class IGameScreenHost;
class ILevel;
class ILevelReader;
class IPlayWorld;

/// The game screen's level lifecycle, without any drawing: reading the level's file, starting,
/// pausing, resuming, replaying and ending its plays, scoring a win, unlocking the next level,
/// the last-level record and the analytics reports, and where to go next from what the screens
/// above leave when they are popped. GameScreenView feeds it the view's events; tests feed it by
/// hand over fakes.
///
/// A start or a resume waits for two things, in either order: the screen entering its state
/// "game" and the reader's "complete"; the second of them does the start or the resume.
class GameScreenLogic {
public:
    static constexpr std::uint32_t GAMEPAD_BLUR_ABOVE_LEVEL = 3;
    static constexpr double GAMEPAD_BLUE_FACTOR = 0.5;
    static constexpr const char* VIEW_NAME = "Game Screen";
    static constexpr const char* PAUSE_VIEW = "PauseView";
    static constexpr const char* LEVEL_COMPLETE_VIEW = "LevelCompleteView";
    static constexpr const char* LEVEL_FAIL_VIEW = "LevelFailView";
    static constexpr const char* STATE_INIT = "init";
    static constexpr const char* STATE_GAME = "game";
    static constexpr const char* UNKNOWN_LEVEL = "unknown";
    /// How long the read-error message shows before the screen goes back to the level list.
    static constexpr std::uint32_t READ_ERROR_MS = 2500;
    static constexpr const char* READ_ERROR_TEXT = "This level could not be read.";

    /// True while the level-hint popup is open.
    static bool ShowHint;

    GameScreenLogic(IGameData& gameData, IPlayWorld& world, ILevelReader& reader,
                    IGameScreenHost& host, IGameScreenAnalytics& analytics);
    ~GameScreenLogic();
    GameScreenLogic(const GameScreenLogic&) = delete;
    GameScreenLogic& operator=(const GameScreenLogic&) = delete;

    void setData(GameScreenDataPtr data) { m_data = std::move(data); }
    const GameScreenDataPtr& data() const { return m_data; }

    // The view's events.
    /// Put back on display after a pop; `returned` is what the popped screen left.
    void onAdd(const std::any& returned);
    void onActivate();
    void onDeactivate();
    /// The screen entered its state "game" from another state.
    void onEnterGame();
    void onPauseButton();
    /// The back key: pauses like the pause button. The view keeps the key from the navigator.
    void onBackKey();
    void onReplayButton();
    void onHintButton();
    /// The hint popup closed.
    void onHintClosed();
    /// "moveUp", "moveRight", "moveDown", "moveLeft" or "moveEnd" from the pads or the keys.
    void onMove(const std::string& type);
    /// The screen is going for good, however it was left: its play is ended.
    void onRemovedForGood();
    /// What the screen leaves for the level select; given once.
    std::any createReturnObject();

    ILevel* level() const { return m_level; }
    std::uint32_t milestone() const { return m_milestone; }
    const std::optional<std::string>& started() const { return m_started; }
    bool touchActive() const { return m_touchActive; }

    /// Whether the hint button shows on this level number (from 1).
    static bool hasHint(std::uint32_t levelNumber);

private:
    void count();
    void resetWorld();
    void endWorldLater();
    void stopMoves();
    void goToNextLevel();
    void onWorldState();
    void onTimerTick();
    void onReaderError(const std::string& message);
    void recordEnd(std::uint32_t points, std::uint32_t stars, std::uint32_t seconds);
    std::uint32_t secondsUsed() const;

    IGameData& m_gameData;
    IPlayWorld& m_world;
    ILevelReader& m_reader;
    IGameScreenHost& m_host;
    IGameScreenAnalytics& m_analytics;
    GameScreenDataPtr m_data;

    ILevel* m_level = nullptr;
    std::uint32_t m_milestone = 0;
    int m_changes = 0;
    bool m_resumeAfterPause = false;
    bool m_continueAfterTransientView = false;
    bool m_previousViewWasPause = false;
    bool m_touchActive = false;
    std::optional<std::string> m_started;
    std::any m_returnObject;
    /// The max time of the level whose play runs, kept for its end when the level is gone.
    std::uint32_t m_playMaxTime = 0;

    platform::ScopedListener m_stateListener;
    platform::ScopedListener m_tickListener;
    platform::ScopedListener m_completeListener;
    platform::ScopedListener m_errorListener;
};

} // namespace gorvix
