#pragma once

#include "platform/ui/View.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Button;
class Group;
class Image;
} // namespace platform

namespace gorvix {

/// The how-to-play screen: short tutorials whose pictures fade in one over the other. Pushed
/// with no data it browses: arrows step through the tutorials and the current one repeats.
/// Pushed with a tutorial's name it plays that one once, with a close button instead of the
/// arrows and no action bar, and pops itself 2 s after its last picture began to fade in. Two
/// picture slots swap roles (and stacking) at each change, the front one always on top. Time is
/// the loop's clock, so a return from the background carries on where the tutorial was.
class HowToPlayView : public platform::View {
public:
    static constexpr const char* TITLE = "How To Play View";
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "HowToPlayView";
    static constexpr const char* VIEW_NAME = "HOWTO";
    static constexpr const char* TUTORIALS_FILE = "tutorials/tutorials.json";
    static constexpr const char* PICTURE_FOLDER = "assets/tutorials/";
    static constexpr std::int64_t ALPHA_TIME = 500;
    static constexpr std::int64_t FRAME_CHANGE_TIME = 700;
    static constexpr std::int64_t FIRST_FRAME_ADD_TIME = 2300;
    static constexpr std::int64_t TUTORIAL_FINISH_TIME = 2000;
    static constexpr std::int64_t TUTORIAL_LOOP_TIME = 3000;
    static constexpr double BUTTON_MARGIN = 10;

    HowToPlayView();
    ~HowToPlayView() override;

    /// The tutorials: "list" holds the names in browsing order, each name its picture files in
    /// showing order. Read from the assets when the screen is made, unless set before.
    const nlohmann::json& tutorials() const { return m_tutorials; }
    void setTutorials(nlohmann::json table) { m_tutorials = std::move(table); }

    bool oneShot() const { return m_oneShot; }
    unsigned tutorialIndex() const { return m_tutorialIndex; }
    unsigned pictureIndex() const { return m_pictureIndex; }
    platform::Image* frontSlot() const { return m_front; }
    platform::Image* backSlot() const { return m_back; }
    platform::Group* tutorial() const { return m_tutorial; }
    platform::Button* theClose() const { return m_theClose; }
    platform::Group* sideButtons() const { return m_sideButtons; }
    platform::Button* leftButton() const { return m_left; }
    platform::Button* rightButton() const { return m_right; }

    void onLeft();
    void onRight();
    void onClose(platform::Event& e);

protected:
    void viewActivated() override;
    void viewDeactivated() override;
    void createChildren() override;
    /// Starts loading a picture into a slot; the slot's "ready" says it is loaded.
    virtual void loadSlot(platform::Image& slot, const std::string& path);

private:
    std::vector<std::string> pictures() const;
    std::size_t tutorialCount() const;
    void startTutorial();
    void onSlotLoaded(platform::Image* slot);
    void step();
    void swapSlots();
    std::int64_t now() const;

    nlohmann::json m_tutorials;
    bool m_oneShot = false;
    unsigned m_tutorialIndex = 0;
    unsigned m_pictureIndex = 0;
    std::optional<std::int64_t> m_fadeStart, m_holdStart;
    bool m_nextReady = false;
    platform::Group* m_tutorial = nullptr;
    platform::Image* m_front = nullptr;
    platform::Image* m_back = nullptr;
    platform::Button* m_theClose = nullptr;
    platform::Group* m_sideButtons = nullptr;
    platform::Button* m_left = nullptr;
    platform::Button* m_right = nullptr;
    platform::ScopedListener m_frame;
};

} // namespace gorvix
