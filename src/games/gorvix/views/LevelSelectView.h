#pragma once

#include "games/gorvix/resources/LevelSelectConsts.h"
#include "games/gorvix/utils/supportClasses/GroupInnerData.h"
#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Button;
class DataGroup;
class Group;
class HorizontalLayout;
class Image;
class Label;
} // namespace platform

namespace mobile {
class IScaler;
class ISoundPlayer;
class Pager;
class Scroller;
} // namespace mobile

namespace gorvix {

class IChapter;
class IGameData;
class ILevel;
class TotalScoreDisplay;

/// The levels of one chapter, one sideways-scrolling page of tiles per group, with the chapter's
/// title above, the page number below and the chapter's stars in the action bar. A tap on an
/// unlocked tile starts that level on the game screen, after a full-screen ad from the second
/// level chosen in a run on. Opened by the chapter select with a LevelSelectData; the game
/// screen leaves it a ViewCommand: "showLevel" scrolls to the level's page, "pop" makes it pop
/// itself at once, handing the inner command down.
class LevelSelectView : public platform::View, public IViewMusic, public platform::IInjectable {
public:
    static constexpr double screenMargin = 5;
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "LevelSelectView";
    static constexpr const char* VIEW_NAME = "Level Select";
    static constexpr const char* GAME_SCREEN_VIEW = "GameScreenView";

    /// Asks for a full-screen ad that calls back once when it ends; false when none comes.
    using FullScreenAd = std::function<bool(std::function<void()> onEnd)>;

    LevelSelectView();
    ~LevelSelectView() override;

    std::string music() const override { return "theme"; }
    void inject(platform::Injector& injector) override;
    std::any createReturnObject() override;

    /// The ad gate (the ad handler's by default) and how a pending request is forgotten.
    void setFullScreenAd(FullScreenAd show, std::function<void()> clear);

    // State and parts, for tests.
    const LevelSelectConsts::Layout& layoutNumbers() const { return m_layout; }
    std::uint32_t columnWidth() const { return m_layout.columnWidth; }
    std::uint32_t levelsToChapter() const { return m_levelsToChapter; }
    int showLevel() const { return m_showLevel; }
    const std::vector<GroupInnerData>& pages() const { return m_pages; }
    std::int32_t pagerValue() const { return m_pagerValue; }
    std::array<std::uint32_t, 2> totalScore() const { return m_totalScore; }
    bool adPending() const { return m_adPending; }
    std::optional<std::uint32_t> levelIndexPublic() const { return m_levelIndexPublic; }
    platform::Image* titleImage() const { return m_titleImage; }
    mobile::Scroller* list() const { return m_list; }
    platform::DataGroup* dataGroup() const { return m_dataGroup; }
    platform::Group* loading() const { return m_loading; }
    platform::Button* adfreeButton() const { return m_adfreeButton; }
    mobile::Pager* pager() const { return m_pager; }
    TotalScoreDisplay* totalScoreDisplay() const { return m_totalScoreDisplay; }

    /// Turns a scroll position into the page number the pager shows.
    static std::int32_t pageAt(double scrollPosition, std::uint32_t columnWidth);

protected:
    void viewDeactivated() override;
    void viewActivated() override;
    void viewCreated() override;
    void viewAdded(const std::any& returnObject) override;
    void createChildren() override;

private:
    const LevelSelectData* selectData() const;
    void onTap(platform::Event& e);
    void startLevel();
    void scrollToShownLevel();
    void onTouchInteractionEnd();
    void setPagerValue(std::int32_t value);

    platform::EventDispatcher* m_dispatcher = nullptr;
    IGameData* m_gameData = nullptr;
    mobile::IScaler* m_scaler = nullptr;
    mobile::ISoundPlayer* m_soundPlayer = nullptr;

    LevelSelectConsts::Layout m_layout;
    std::uint32_t m_levelsToChapter = 0;
    int m_showLevel = 0;
    std::optional<ViewCommand> m_returnObject;
    std::optional<std::uint32_t> m_levelIndexPublic;
    ILevel* m_levelPublic = nullptr;
    std::vector<GroupInnerData> m_pages;
    std::int32_t m_pagerValue = 0;
    std::array<std::uint32_t, 2> m_totalScore{0, 0};
    bool m_adPending = false;
    FullScreenAd m_showAd;
    std::function<void()> m_clearAd;

    platform::Image* m_titleImage = nullptr;
    mobile::Scroller* m_list = nullptr;
    platform::DataGroup* m_dataGroup = nullptr;
    platform::Group* m_adGroup = nullptr;
    platform::Button* m_adfreeButton = nullptr;
    platform::Group* m_loading = nullptr;
    mobile::Pager* m_pager = nullptr;
    TotalScoreDisplay* m_totalScoreDisplay = nullptr;
};

} // namespace gorvix
