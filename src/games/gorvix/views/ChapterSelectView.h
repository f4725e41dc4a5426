#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ClipLibrary;
class Group;
class Image;
class MovieClip;
} // namespace platform

namespace mobile {
class IScaler;
}

namespace gorvix {

class IGameData;
class TotalScoreDisplay;

/// The chapters as one tall authored picture of signs, scrolling up and down. A sign shows
/// whether its chapter is open, looks pressed while a finger is on it, and released on an open
/// chapter opens the level select of that chapter (a LevelSelectData). A "showChapter"
/// ViewCommand left by the level select centres that chapter's sign at the next activation.
class ChapterSelectView : public platform::View, public IViewMusic, public platform::IInjectable {
public:
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "ChapterSelectView";
    static constexpr const char* VIEW_NAME = "Chapter Select";
    static constexpr const char* TITLE = "Select Chapter";
    static constexpr const char* PICTURE_CLIP = "ChapterSelectBack";
    static constexpr const char* SIGNS = "chapters_mc";
    static constexpr const char* SIGN_PREFIX = "c_";

    ChapterSelectView();
    ~ChapterSelectView() override;

    std::string music() const override { return "theme"; }
    void inject(platform::Injector& injector) override;

    /// The chapter index of a sign's name ("c_1" is 0); none for a name that is no sign.
    static std::optional<std::uint32_t> signIndex(const std::string& name);
    /// The frame label of a sign's pressed (`down`) or released look, from its current label.
    static std::string pressedLabel(const std::string& current, bool down);
    /// The scroll position that centres a band from `top`, `height` tall, in a viewport of
    /// `viewport` over content `content` tall; never below 0.
    static double centredScroll(double top, double height, double viewport, double content);

    /// Scrolls so that the sign of chapter `index` stands in the middle; false when there is
    /// no such sign or no scroller.
    bool scrollToChapter(std::uint32_t index);

    // Parts and state, for tests.
    platform::MovieClip* signs() const { return m_signs; }
    platform::MovieClip* sign(std::uint32_t index) const;
    platform::MovieClip* lastTouched() const { return m_lastTouched; }
    int showChapter() const { return m_showChapter; }
    std::array<std::uint32_t, 2> totalScore() const { return m_totalScore; }
    platform::Group* container() const { return m_container; }
    TotalScoreDisplay* totalScoreDisplay() const { return m_totalScoreDisplay; }

protected:
    void viewDeactivated() override;
    void viewActivated() override;
    void viewCreated() override;
    void viewAdded(const std::any& returnObject) override;
    void createChildren() override;

private:
    void onPress(platform::Event& e);
    void onRelease(platform::Event& e);
    bool chapterUnlocked(std::uint32_t index) const;

    mobile::IScaler* m_scaler = nullptr;
    IGameData* m_gameData = nullptr;
    platform::EventDispatcher* m_dispatcher = nullptr;

    std::unique_ptr<platform::ClipLibrary> m_clips;
    platform::Group* m_container = nullptr;
    platform::Image* m_scrollBack = nullptr;
    platform::MovieClip* m_picture = nullptr;
    platform::MovieClip* m_signs = nullptr;
    platform::MovieClip* m_lastTouched = nullptr;
    TotalScoreDisplay* m_totalScoreDisplay = nullptr;
    int m_showChapter = 0;
    std::array<std::uint32_t, 2> m_totalScore{0, 0};
    platform::ScopedListener m_pressListener;
    platform::ScopedListener m_releaseListener;
    platform::ScopedListener m_skinReleaseListener;
};

} // namespace gorvix
