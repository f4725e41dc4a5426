#pragma once

#include "games/gorvix/views/ViewData.h"
#include "platform/core/EventDispatcher.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animate;
class Button;
class ClipLibrary;
class Group;
class Image;
class Move;
class MovieClip;
class Parallel;
class Sequence;
} // namespace platform

namespace mobile {
class BitmapNumericText;
class IScaler;
class ISoundPlayer;
class SpriteSheet;
class SpriteSheetData;
} // namespace mobile

namespace gorvix {

class BitmapMilestone;
class ILevel;
class IRateAppController;

/// The screen pushed over the game screen when a level is won, with the game screen's own
/// GameScreenDataPtr. It counts the run's points up with a ticking sound while the stars and a
/// caption show and a bee flies across; a new record then raises a banner. Next (after a
/// full-screen ad on every second win of the run), Replay and Levels leave a ViewAction for the
/// game screen, past the rate prompt when one is due; Next on a level that names a closing
/// screen replaces this screen with it instead.
class LevelCompleteView : public platform::View, public platform::IInjectable {
public:
    static constexpr const char* NAME = "LevelCompleteView";
    static constexpr const char* TITLE = "Success";
    static constexpr const char* STATE_NORMAL = "normal";
    static constexpr const char* STATE_BUTTONS = "buttons";
    static constexpr const char* TICK_COMPONENT = "levelCompleteView";
    static constexpr const char* TICK_ID = "score_tick";
    static constexpr std::int32_t HIGHSCORE_MOVE = 100;
    /// How long the points take to count up, in ms.
    static constexpr double COUNT_UP_MS = 1200;

    /// Times this screen has opened in the run (returns from the background not counted).
    static double s_levelsCompleted_Ads;

    /// Asks for a full-screen ad that calls back once when it ends; false when none comes.
    using FullScreenAd = std::function<bool(std::function<void()> onEnd)>;

    /// Where the new-record banner starts and how far it rises.
    struct BannerPlacement {
        double x;
        double y;
        double rise;
    };

    LevelCompleteView();
    ~LevelCompleteView() override;

    void inject(platform::Injector& injector) override;
    std::any createReturnObject() override;

    /// The caption frame for a run's stars.
    static std::string getTextForCompasses(std::uint32_t stars);
    /// The banner's start for a star box at `boxY`: it rises by `rise` to its place.
    static BannerPlacement highscorePlacement(double ratioMin, double boxY);

    /// The ad gate (the ad handler's by default) and how a pending request is forgotten.
    void setFullScreenAd(FullScreenAd show, std::function<void()> clear);
    /// Replaces the injected rate controller (tests); null leaves without a prompt.
    void setRateApp(IRateAppController* rateApp) { m_rateApp = rateApp; }

    // Parts and state, for tests and pictures.
    ILevel* level() const { return m_level; }
    const std::optional<ViewAction>& returnObject() const { return m_returnObject; }
    bool adPending() const { return m_adPending; }
    bool waitingForRateAnswer() const { return m_waitingForRate; }
    platform::Group* loading() const { return m_loading; }
    platform::Button* nextButton() const { return m_nextButton; }
    platform::Button* replayButton() const { return m_replayButton; }
    platform::Button* levelsButton() const { return m_levelsButton; }
    platform::Button* adfreeButton() const { return m_adfreeButton; }
    platform::Group* buttonsBox() const { return m_buttonsBox; }
    platform::Group* milestonesBox() const { return m_milestonesBox; }
    mobile::SpriteSheet* caption() const { return m_caption; }
    mobile::SpriteSheet* highscoreText() const { return m_highscoreText; }
    mobile::BitmapNumericText* totalField() const { return m_totalField; }
    mobile::BitmapNumericText* levelField() const { return m_levelField; }
    mobile::BitmapNumericText* timeField() const { return m_timeField; }
    platform::MovieClip* bee() const { return m_bee; }
    platform::Sequence* creationAnimation() const { return m_creationAnimation.get(); }
    platform::Parallel* highscoreAnim() const { return m_highscoreAnim.get(); }
    double sheetScale() const { return m_sheetScale; }
    std::int32_t fontSize() const { return m_fontSize; }
    std::uint32_t margin() const { return m_margin; }

    // What the buttons and the back key do.
    void onNextClicked();
    void onReplayClicked();
    void onLevelsClicked();
    void onAdFreeClick();
    void onBackKeyPressed(platform::Event& e);
    /// The bee reached its last frame.
    void onBeeComplete();

protected:
    void viewDeactivated() override;
    void viewActivated() override;
    void viewCreated() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    const GameScreenData* screenData() const;
    void buildEffects();
    void showCountedValues(double fraction);
    void onAdFinished();
    void goToNext();
    void popView();
    void forgetPendingAd();
    void beginTickSound();
    void endTickSound();
    void dropBee();
    void onRateAnswer(const char* click, bool pop);
    double ratioMin() const;
    double ratioX() const;

    mobile::IScaler* m_scaler = nullptr;
    mobile::ISoundPlayer* m_soundPlayer = nullptr;
    IRateAppController* m_rateApp = nullptr;
    platform::EventDispatcher* m_shared = nullptr;
    FullScreenAd m_showAd;
    std::function<void()> m_clearAd;

    ILevel* m_level = nullptr;
    double m_sheetScale = 1;
    std::int32_t m_fontSize = 40;
    std::uint32_t m_margin = 20;
    std::uint32_t m_screenMargin = 5;
    std::optional<ViewAction> m_returnObject;
    bool m_adPending = false;
    bool m_waitingForRate = false;
    bool m_tickOn = false;
    bool m_goOnPosted = false;
    std::uint32_t m_stars = 0;
    std::int32_t m_levelPoints = 0, m_timePoints = 0, m_totalPoints = 0;

    std::shared_ptr<mobile::SpriteSheetData> m_sheet;
    std::unique_ptr<platform::ClipLibrary> m_clips;
    platform::Group* m_milestonesBox = nullptr;
    BitmapMilestone* m_milestones = nullptr;
    platform::Group* m_pointsBox = nullptr;
    platform::Group* m_scoreBox = nullptr;
    mobile::SpriteSheet* m_caption = nullptr;
    std::vector<mobile::SpriteSheet*> m_labels;
    mobile::BitmapNumericText* m_levelField = nullptr;
    mobile::BitmapNumericText* m_timeField = nullptr;
    mobile::BitmapNumericText* m_totalField = nullptr;
    mobile::SpriteSheet* m_highscoreText = nullptr;
    platform::Group* m_buttonsBox = nullptr;
    platform::Button* m_nextButton = nullptr;
    platform::Button* m_replayButton = nullptr;
    platform::Button* m_levelsButton = nullptr;
    platform::Group* m_adGroup = nullptr;
    platform::Button* m_adfreeButton = nullptr;
    platform::Group* m_loading = nullptr;
    platform::MovieClip* m_bee = nullptr;

    std::unique_ptr<platform::Sequence> m_creationAnimation;
    platform::Animate* m_countUp = nullptr;
    std::unique_ptr<platform::Parallel> m_highscoreAnim;
    platform::Move* m_highscoreMove = nullptr;
    std::vector<platform::ScopedListener> m_effectListeners;
    std::vector<platform::ScopedListener> m_rateListeners;
    platform::ScopedListener m_appStatus;
};

} // namespace gorvix
