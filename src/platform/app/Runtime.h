#pragma once

#include "platform/app/SystemInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Paths.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureCache.h"

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;

namespace platform {

class Renderer;
class Texture;

/// How a Runtime starts. Empty fields take their defaults: the system clock, the settings
/// file of Paths, and the window size of the settings ("window.width"/"window.height", else
/// 960 x 576).
struct RuntimeOptions {
    /// No window and no renderer: for tests and snapshot tools. Input arrives through
    /// handleEvent(), SDL_PushEvent or the stage's entry points.
    bool headless = false;
    /// The clock to run on (a ManualClock in tests); the runtime keeps its own SystemClock
    /// when null. Must outlive the runtime.
    IClock* clock = nullptr;
    /// Given by the program's main(); the folders, environment prefix, version and window title
    /// come from here unless `paths` says otherwise.
    AppIdentity app;
    std::optional<Paths> paths;
    std::optional<Settings> settings;
    /// Over the settings (command line): the logical size and the density class.
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> dpi;
    /// The window title; the application's title when empty.
    std::string title;
};

/// The application's runtime: owns the clock, the scheduler, the stage, the settings, the
/// window and its renderer, and runs the main loop. Each loop turn reads SDL events (input,
/// window, quit), runs the scheduler's due work, and when a display frame is due (60 per
/// second, paced by the clock, not by vsync) runs the frame, the before-render hook and the
/// drawing, which repaints and presents only what changed (the "renderer" setting picks
/// "software", the default, or "accelerated"). An exception from any handler is logged and the loop
/// goes on. Sends "activate" and "deactivate" (the window restored/shown or minimised/hidden, the
/// app brought to the fore or sent to the background) and "resize" on itself.
class Runtime : public EventDispatcher {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;

    IClock& clock() const { return *m_clock; }
    Scheduler& scheduler() { return *m_scheduler; }
    Stage& stage() { return *m_stage; }
    Settings& settings() { return m_settings; }
    const Paths& paths() const { return m_paths; }
    const SystemInfo& systemInfo() const { return m_systemInfo; }
    /// Pictures decoded once, by path under the assets folder, and let go (within a second)
    /// once nothing holds them.
    TextureCache& textures() { return m_textures; }
    /// Null when headless.
    Renderer* renderer() const { return m_renderer.get(); }
    SDL_Window* window() const { return m_window; }
    bool headless() const { return m_window == nullptr; }
    /// False between a "deactivate" and the next "activate"; frames stop meanwhile.
    bool active() const { return m_active; }
    /// Whether an SDL touch device is present.
    bool supportsTouch() const;

    /// Runs turns until quit(); waits for events or the next due time in between.
    int run();
    /// One loop turn.
    void runTurn();
    /// Headless on a ManualClock: moves the clock to the next frame and runs a turn (while
    /// inactive: one frame's length on). Throws std::logic_error on any other clock.
    void stepFrame();
    void stepFrames(int count);
    void quit(int exitCode = 0);
    bool quitRequested() const { return m_quit; }
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    /// Frames that changed the picture and were shown; a still screen adds none.
    std::uint64_t framesPresented() const { return m_framesPresented; }

    /// Runs after each frame's "enterFrame" and before drawing (the UI layer's validation).
    void setBeforeRender(std::function<void()> hook) { m_beforeRender = std::move(hook); }
    /// What an unhandled back key does (on its release, when neither its press nor its release
    /// had the default prevented). Quits until something else is set.
    void setBackAction(std::function<void()> action) { m_backAction = std::move(action); }
    /// Extra work each loop turn (network polling); returns an id for removeTurnTask.
    std::uint64_t addTurnTask(std::function<void()> task);
    void removeTurnTask(std::uint64_t id);
    /// Handles SDL events of a type the runtime does not know (user events of other layers).
    void setSdlEventHandler(std::uint32_t type, std::function<void(const SDL_Event&)> handler);

    /// One SDL event, as the loop would handle it.
    void handleEvent(const SDL_Event& event);
    /// The whole stage as a picture at its logical size.
    std::shared_ptr<Texture> snapshot() const;

    static constexpr int DEFAULT_WIDTH = 960;
    static constexpr int DEFAULT_HEIGHT = 576;
    /// Frames between two purges of the picture cache.
    static constexpr int PURGE_FRAMES = 60;
    /// Above this no renderer makes a texture; a larger setting keeps the default.
    static constexpr int MAX_WINDOW_SIDE = 16384;
    /// The window size shrunk, keeping its shape, to fit a desktop (unknown when 0).
    static std::pair<int, int> fitWindow(int width, int height, int desktopWidth,
                                         int desktopHeight);

private:
    void setActive(bool active);
    void pumpEvents();
    void frame();
    void guarded(const char* what, const std::function<void()>& work);
    double frameDueMs(std::uint64_t index) const {
        return m_frameOrigin + index * Scheduler::FRAME_MS;
    }
    void resyncFrames();
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);

    std::unique_ptr<SystemClock> m_ownClock;
    IClock* m_clock;
    Paths m_paths;
    Settings m_settings;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Stage> m_stage;
    TextureCache m_textures;
    SystemInfo m_systemInfo;
    std::uint32_t m_sdlSystems = 0;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;

    bool m_active = true;
    bool m_quit = false;
    int m_exitCode = 0;
    double m_frameOrigin = 0;
    std::uint64_t m_nextFrame = 0;
    std::uint64_t m_framesDrawn = 0;
    std::uint64_t m_framesPresented = 0;
    std::function<void()> m_beforeRender;
    std::function<void()> m_backAction;
    bool m_backPressPrevented = false;
    bool m_mouseDown = false;
    /// Where the mouse was last seen: the wheel event carries no position of its own.
    Point m_pointer;
    struct Finger {
        int touchPointID;
        bool primary;
    };
    std::map<std::int64_t, Finger> m_fingers; ///< by SDL finger id
    int m_nextTouchId = 1;
    std::map<std::uint64_t, std::function<void()>> m_turnTasks;
    std::uint64_t m_nextTaskId = 1;
    std::map<std::uint32_t, std::function<void(const SDL_Event&)>> m_sdlHandlers;
    ListenerId m_tickerListener = 0;
};

} // namespace platform
