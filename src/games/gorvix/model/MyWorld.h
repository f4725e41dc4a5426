#pragma once

#include "games/gorvix/model/PlayerController.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mobile {
class ISoundPlayer;
class SpriteSheetData;
class View;
} // namespace mobile

namespace platform {
class Scheduler;
class Texture;
class Timer;
} // namespace platform

namespace gorvix {

class Conductor;
class IConductor;
struct MyWorldParams;

/// The game's world: the engine world with the rules of one play around it. It builds a level
/// from its rows through the character table, paints the maze's background and wall border, runs
/// the play's states (not ready, playing, paused, failed, won), the one-second countdown with
/// ticking in the last 20 seconds, the score with per-kind multipliers and floating numbers, the
/// key and iron-ball counts, the signals to the pieces, the two-phase explosions, and the sounds
/// of the component "world" with the play's conductor.
///
/// One world serves many plays: init, buildLevel, start, pause any number of times, done. It
/// announces plain notifications: "gameState", "timerTick", "score", "progress".
///
/// The countdown runs only while the play runs and is neither paused nor held by the hint
/// (pauseHint), and counts the play time that has really run: a stall costs its seconds, a pause
/// keeps the fraction of a second already run. A second start without a new build is refused, so
/// the ball count never doubles and the exit never stays shut; no points are scored while a play is
/// torn down.
class MyWorld : public mobile::World, public mobile::IGameWorld {
public:
    static constexpr int GAME_NOT_READY = 0;
    static constexpr int GAME_PLAYING = 1;
    static constexpr int GAME_PAUSED = 2;
    static constexpr int GAME_FAIL = 4;
    static constexpr int GAME_SUCCESS = 8;
    static constexpr const char* SND_COMPONENT = "world";
    static constexpr unsigned EFFECTS_PLANE = 3;
    static constexpr const char* GAME_STATE = "gameState";
    static constexpr const char* TIMER_TICK = "timerTick";
    static constexpr const char* SCORE = "score";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* PARAMS_ERROR =
        "The world params should be of type MyWorldPrams for instantiating this class";
    /// The packaged score font (frames "0" to "9"), as the stem of its picture and XML.
    static constexpr const char* SCORE_FONT = "fonts/score-p60";
    /// Where the maze backgrounds named by the levels are.
    static constexpr const char* BACKGROUNDS_DIR = "images/backgrounds";

    /// `assetsRoot` is the folder the atlases, fonts and backgrounds are read from.
    MyWorld(platform::Scheduler& scheduler, platform::IRandom& random,
            std::filesystem::path assetsRoot);
    ~MyWorld() override;

    /// The sound player; injected before the first init.
    void setSoundPlayer(mobile::ISoundPlayer& soundPlayer) { m_soundPlayer = &soundPlayer; }
    mobile::ISoundPlayer* soundPlayer() const { return m_soundPlayer; }

    /// Prepares a play; `params` must be a MyWorldParams.
    void init(std::shared_ptr<const mobile::WorldParams> params) override;
    /// Creates the level's pieces in reading order and paints background and border.
    void buildLevel();
    /// Score 0, countdown from `time`, state "playing". Refused (logged) when this build has
    /// already been started.
    void start() override;
    void setPause(bool paused) override;
    /// Tears the play down; state "notready". Safe to call again. Not from inside the world's
    /// own frame, nor from a "score" or "progress" listener (a piece is still at work then).
    void done() override;

    /// Holds (true) or releases (false) the countdown alone, for the hint popup.
    static void pauseHint(bool hold);

    /// "success", "failed", "paused", "playing" or "notready".
    std::string gameState() const;
    int state() const { return m_state; }
    std::int32_t timeLeft() const { return m_timeLeft; }
    unsigned score() const { return m_score; }
    /// Balls dropped / balls in the level; 0 without balls.
    double progress() const;
    PlayerController& playerController() { return m_playerController; }
    const PlayerController& playerController() const { return m_playerController; }
    IConductor* conductor() const;
    const MyWorldParams* myParams() const { return m_myParams.get(); }
    mobile::View* mazeView() const;
    /// The countdown of the current play, or null.
    static platform::Timer* countdown();

    // Services for the pieces.
    void createExplosion(const mobile::Rect& cells) override;
    std::shared_ptr<mobile::IGameVisual> createEffect(const std::string& name,
                                                      const mobile::Rect& pixels) override;
    void createFXSound(const std::string& id, const std::string& asset, int loops = 0) override;
    void stopFXSound(const std::string& id) override;
    void addScore(const std::string& kind, double x, double y) override;
    void addKey() override { ++m_keys; }
    void removeKey() override;
    unsigned countKeys() const override { return m_keys; }
    void addBall() override;
    void doneBall() override;
    unsigned countRemainingBalls() const override;
    void sendSignal(const std::string& message, mobile::GameObject* sender) override;
    void playerExit() override;
    std::shared_ptr<mobile::GameObject> player() const override;
    platform::IRandom& random() override { return m_random; }

    /// Points of a gain of that kind before its multiplier.
    static unsigned basePoints(const std::string& kind);

protected:
    ObjectPtr createObject(const std::string& kind, double x, double y) override;
    std::unique_ptr<mobile::IView> createView() override;
    void onStart() override;
    void onStop() override;
    void onTogglePause() override;
    void onEnterFrame() override;

private:
    void setBit(int bit);
    void clearBit(int bit);
    void notify(const char* name);
    void setTimeLeft(std::int32_t seconds);
    void playTick(std::int32_t seconds);
    void onCountdownTick();
    /// Milliseconds the countdown has run in this play, pauses and hint holds left out.
    std::int64_t playedMs() const;
    /// Runs the countdown exactly while the play runs, unpaused and not held by the hint.
    void updateCountdown();
    void paintBackgroundAndBorder();
    std::optional<std::filesystem::path> backgroundFile(const std::string& name) const;
    void makeScoreFont();

    platform::Scheduler& m_scheduler;
    platform::IRandom& m_random;
    std::filesystem::path m_assetsRoot;
    mobile::ISoundPlayer* m_soundPlayer = nullptr;

    PlayerController m_playerController;
    std::shared_ptr<const MyWorldParams> m_myParams;
    std::int32_t m_timeLeft = 0;
    std::int64_t m_playedMs = 0;
    /// The clock reading at which the countdown last started running; none while stopped.
    std::optional<std::int64_t> m_runningSince;
    int m_state = GAME_NOT_READY;
    unsigned m_keys = 0;
    unsigned m_balls = 0;
    unsigned m_ballsDone = 0;
    std::shared_ptr<platform::Texture> m_bd;
    std::shared_ptr<platform::Texture> m_bdBack;
    bool m_destructing = false;
    unsigned m_serial = 0;
    std::unique_ptr<Conductor> m_conductor;
    std::map<std::string, unsigned> m_objectQuantities;
    unsigned m_score = 0;
    std::shared_ptr<mobile::SpriteSheetData> m_transientTextSSD;
    bool m_startedSinceBuild = false;
    // Frames and piece calls under way; done() is refused meanwhile, before the tear-down marks
    // itself, so a refused done() leaves the play as it was.
    int m_busy = 0;

    // Class-wide, so that the class-wide hint reaches the countdown of whichever play runs.
    static std::unique_ptr<platform::Timer> s_timer;
    static MyWorld* s_timerOwner;
    static bool s_hintHeld;
};

} // namespace gorvix
