#pragma once

#include "games/gorvix/views/GameScreenLogic.h"
#include "games/gorvix/views/IGameScreenHost.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

#include <filesystem>
#include <memory>

namespace mobile {
class IScaler;
class ISoundPlayer;
} // namespace mobile

namespace platform {
class Injector;
class IRandom;
class Label;
class PackagedFiles;
class Scheduler;
class Sprite;
} // namespace platform

namespace gorvix {

class GameScreenHud;
class IGameData;
class IGameScreenAnalytics;
class LevelReader;
class PlayWorld;
class QVEventsAnalytics;

/// What the game screen is made with: the run's services and beans.
struct GameScreenServices {
    IGameData& gameData;
    platform::PackagedFiles& files;
    platform::Scheduler& scheduler;
    platform::IRandom& random;
    mobile::ISoundPlayer& soundPlayer;
    /// The folder the world's atlases, fonts and pictures and the HUD's pictures are read from.
    std::filesystem::path assetsRoot;
    /// Scales the pads by the screen's density; none leaves them at 1.
    const mobile::IScaler* scaler = nullptr;
    /// Where the screen's reports go; the analytics facade when none.
    IGameScreenAnalytics* analytics = nullptr;
};

/// The screen on which a level is played, pushed by the level select with a GameScreenDataPtr.
/// It owns the world, the level-file reader and the heads-up display, stays alive (with its
/// world) while other screens cover it, and ends its world when it goes for good, however it
/// is left. The flow lives in GameScreenLogic; this class is its display and its way to the
/// navigator. Screens it opens are found by name among the navigator's view classes; a name
/// the navigator does not know is logged and not opened.
class GameScreenView : public platform::View, public IGameScreenHost {
public:
    static constexpr const char* NAME = "GameScreenView";
    static constexpr const char* TITLE = "Play";

    explicit GameScreenView(GameScreenServices services);
    ~GameScreenView() override;

    /// The class the level select pushes.
    static platform::ViewClass viewClass(GameScreenServices services);

    GameScreenLogic& logic() const { return *m_logic; }
    GameScreenHud& hud() const { return *m_hud; }
    PlayWorld& world() const { return *m_world; }
    platform::Sprite& arena() const { return *m_arena; }

    std::any createReturnObject() override { return m_logic->createReturnObject(); }

    // IGameScreenHost
    void enterState(const std::string& state) override;
    std::string state() const override { return currentState(); }
    bool pushView(const std::string& viewName, std::any data) override;
    void popView() override;
    void popToFirstView() override;
    std::shared_ptr<platform::Texture> takePicture() override;
    void callLater(std::function<void()> work) override;
    void callAfter(std::uint32_t ms, std::function<void()> work) override;
    void openHint(std::uint32_t levelNumber) override;
    void showLevelNumber(std::uint32_t number) override;
    void setPadsAlpha(double alpha) override;
    void setHintVisible(bool visible) override;
    void showMilestone(std::uint32_t stars) override;
    void redrawCounter() override;
    void resetCounter() override;
    void showReadError(const std::string& message) override;

protected:
    void updateDisplayList(double width, double height) override;
    void viewAdded(const std::any& returnObject) override;
    void viewActivated() override;
    void viewDeactivated() override;

private:
    void layoutArena(double width, double height);
    double scale(double width, double height) const;

    GameScreenServices m_services;
    std::unique_ptr<QVEventsAnalytics> m_ownAnalytics;
    platform::Sprite* m_arena = nullptr;
    std::unique_ptr<GameScreenHud> m_parkedHud;
    GameScreenHud* m_hud = nullptr;
    platform::Label* m_message = nullptr;
    std::unique_ptr<PlayWorld> m_world;
    std::unique_ptr<LevelReader> m_reader;
    std::unique_ptr<GameScreenLogic> m_logic;
    platform::ScopedListener m_controller;
    platform::ScopedListener m_tick;
    platform::ScopedListener m_progress;
};

} // namespace gorvix
