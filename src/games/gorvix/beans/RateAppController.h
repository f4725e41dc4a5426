#pragma once

#include "games/gorvix/beans/IRateAppController.h"
#include "games/gorvix/data/IGameData.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/storage/LocalStore.h"

#include <functional>
#include <vector>

namespace gorvix {

/// Works out at start-up from the rate store whether a rate prompt is due, counts the game
/// screen's showings while it is, opens the prompt after ten of them, and records the answer.
/// Never prompts on Android.
class RateAppController : public IRateAppController {
public:
    static constexpr double MIN_INTERVAL = 172'800'000; // 48 hours in ms
    static constexpr int RATE_REMIND_ME = 0;
    static constexpr int RATE_NEVER = 1;
    static constexpr int RATE_DONE = 2;
    static constexpr int SHOW_AFTER_PLAYS = 10;
    static constexpr const char* ID_VERSION = "version";
    static constexpr const char* ID_TIMES_PLAYED = "timesPlayed";
    static constexpr const char* ID_RATE_STATUS = "rateStatus";
    static constexpr const char* ID_LAST_SHOWN = "lastShown";
    /// The rate store's name in named local storage.
    static constexpr const char* STORE_NAME = "rate";

    RateAppController(IGameData& gameData, platform::LocalStore& rateSo,
                      const platform::IClock& clock, std::function<void()> openRatePopup);

    /// Decides whether a prompt is due in this run.
    void postConstruct();
    /// Binds the answer handlers, ahead of every other handler of the same answers.
    void bindHandlers(platform::EventDispatcher& shared);

    bool showRateAppPopup() override;
    /// The game screen was added to the screen.
    void onGameViewAdded();
    void onNeverRate() { setStatus(RATE_NEVER); }
    void onRateNow() { setStatus(RATE_DONE); }
    void onRemindMe() { setStatus(RATE_REMIND_ME); }

    bool ratePopupRequired() const { return m_ratePopupRequired; }

private:
    void markRatingRequired();
    void setStatus(int status);
    int readInt(const char* key, int fallback) const;
    double readNumber(const char* key, double fallback) const;
    std::string currentVersion() const;

    IGameData& m_gameData;
    platform::LocalStore& m_rateSo;
    const platform::IClock& m_clock;
    std::function<void()> m_openRatePopup;
    bool m_ratePopupRequired = false;
    std::vector<platform::ScopedListener> m_handlers;
};

} // namespace gorvix
