#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class ClipLibrary;
class IEaser;
class Parallel;
class Sequence;
} // namespace platform

namespace mobile {
class SpriteSheetButton;
}

namespace openfile {
class OpenFileLibrary;
}

namespace gorvix {

class IGameData;
class MainMenuSkin;

/// The first screen and the one the game returns to: eight sprite-sheet buttons arrive with an
/// elastic entrance once the menu is both wired and truly shown, then a bee joins them. The
/// buttons lead to the chapters, the tutorial, the settings, the rewards, the companion book
/// (a PDF handed to the system's viewer), more games, the ad-free offer and the story. Views of
/// the game not in this build are opened by name when the navigator knows them; otherwise
/// their button only logs its click.
class MainMenuView : public platform::View,
                     public IViewMusic,
                     public IMainMenuView,
                     public platform::IInjectable {
public:
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "MainMenuView";
    static constexpr const char* VIEW_NAME = "Main Menu";
    static constexpr const char* TITLE = "Gorvix";
    static constexpr const char* STATE_INITIAL = "initial";
    static constexpr const char* STATE_BUTTONS_FREE = "buttonsFree";
    static constexpr const char* STATE_FINAL_FREE = "finalFree";
    static constexpr const char* OPENER_CLASS = "com.kelmo.openfile.OpenFileLibrary";
    static constexpr const char* BOOK_FILE = "book/Vantry.pdf";
    static constexpr double BUTTON_SCALE = 0.95;

    /// Finds the document opener's class by name; null when it is not there.
    using OpenerLookup =
        std::function<std::unique_ptr<openfile::OpenFileLibrary>(const std::string& name)>;
    /// The lookup every menu uses (tests put their own).
    static void setOpenerLookup(OpenerLookup lookup);
    static void resetOpenerLookup();
    /// True until the first activation of a main menu in the run.
    static bool neverInited() { return s_neverInited; }
    static void resetNeverInited() { s_neverInited = true; }

    MainMenuView();
    ~MainMenuView() override;

    std::string music() const override { return "theme"; }
    void inject(platform::Injector& injector) override;
    void postConstruct() override;
    std::string getCurrentSkinState() const override;

    enum Button { PLAY, HOW_TO, SETTINGS, MORE_GAMES, BUY_FULL, REWARD, BOOK, STORY, BUTTON_COUNT };
    static const char* buttonName(Button b);
    mobile::SpriteSheetButton* button(Button b) const { return m_buttons[b]; }
    int postConstructCount() const { return m_postConstruct; }
    platform::Parallel* buttonsEffect() const { return m_buttonsEffect.get(); }
    platform::DisplayObject* bee() const { return m_bee; }
    /// The line saying that saved progress was damaged or cannot be saved; null when all is well.
    platform::DisplayObject* storeNotice() const { return m_storeNotice; }
    bool hasOpener() const { return m_lib != nullptr; }
    MainMenuSkin* menuSkin() const;

    /// The book button's work (also used by tests).
    void openBook();

protected:
    void viewDeactivated() override;
    void viewActivated() override;

private:
    std::string fullVersionStyle() const { return "buyAdsFreeButton"; }
    void count();
    void enterButtonsFree();
    void showStoreNotice();
    void enterFinalFree();
    void makeButtons();
    void onButton(Button b);
    void setSkinState(std::string state);
    void onOpenerStatus(platform::Event& e);
    void callOpenFile();

    IGameData* m_gameData = nullptr;
    int m_postConstruct = 0;
    std::array<mobile::SpriteSheetButton*, BUTTON_COUNT> m_buttons{};
    std::unique_ptr<platform::Parallel> m_buttonsEffect;
    platform::ScopedListener m_buttonsEnd;
    platform::Sequence* m_bookButtonSeq = nullptr;
    std::shared_ptr<platform::IEaser> m_ellasticEffect;
    std::unique_ptr<platform::ClipLibrary> m_clips;
    platform::DisplayObject* m_bee = nullptr;
    platform::DisplayObject* m_storeNotice = nullptr;
    std::unique_ptr<openfile::OpenFileLibrary> m_lib;
    platform::ScopedListener m_libStatus;
    std::string m_skinState = "normal";

    static bool s_neverInited;
    static OpenerLookup s_openerLookup;
};

} // namespace gorvix
