#include "platform/app/Runtime.h"

#include "platform/app/KeyMap.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Renderer.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {
int positiveOr(int value, int fallback) {
    return value > 0 ? value : fallback;
}
} // namespace

std::pair<int, int> Runtime::fitWindow(int width, int height, int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0 ||
        (width <= desktopWidth && height <= desktopHeight))
        return {width, height};
    // One factor for both sides: the game lays out for this shape, so it must not change.
    double factor = std::min(double(desktopWidth) / width, double(desktopHeight) / height);
    return {std::max(1, int(width * factor)), std::max(1, int(height * factor))};
}

Runtime::Runtime(RuntimeOptions options)
    : m_ownClock(options.clock ? nullptr : std::make_unique<SystemClock>()),
      m_clock(options.clock ? options.clock : m_ownClock.get()),
      m_paths(options.paths ? *options.paths : Paths::fromEnvironment(options.app)),
      m_settings(options.settings ? *options.settings
                                  : Settings::load(m_paths.assets / "settings.default.json",
                                                   m_paths.settingsFile)),
      m_scheduler(std::make_unique<Scheduler>(*m_clock)), m_textures(m_paths.assets) {
    if (options.dpi)
        m_settings.set("dpi", *options.dpi);
    int width = positiveOr(options.width.value_or(m_settings.getInt("window.width", DEFAULT_WIDTH,
                                                                    1, MAX_WINDOW_SIDE)),
                           DEFAULT_WIDTH);
    int height = positiveOr(options.height.value_or(m_settings.getInt(
                                "window.height", DEFAULT_HEIGHT, 1, MAX_WINDOW_SIDE)),
                            DEFAULT_HEIGHT);

    // Touches are handled as touches; SDL must not also send them as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    m_sdlSystems = SDL_INIT_EVENTS | (options.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(m_sdlSystems) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());

    int screenW = width, screenH = height;
    if (!options.headless) {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            auto [w, h] = fitWindow(width, height, desktop.w, desktop.h);
            if (w != width || h != height)
                Log::warning("window " + std::to_string(width) + "x" + std::to_string(height) +
                             " does not fit the desktop; opening " + std::to_string(w) + "x" +
                             std::to_string(h));
            width = w;
            height = h;
        }
        const std::string& title = options.title.empty() ? options.app.title : options.title;
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_RESIZABLE);
        if (!m_window) {
            std::string error = SDL_GetError();
            SDL_QuitSubSystem(m_sdlSystems);
            throw std::runtime_error("cannot open the window: " + error);
        }
        // Software unless the settings ask otherwise: for a window of this size it costs less
        // than GL on a CPU rasteriser, and it can send the screen only what changed.
        std::string kind = m_settings.getString("renderer", "software");
        m_renderer =
            Renderer::forWindow(m_window, kind == "accelerated" ? Renderer::Kind::Accelerated
                                                                : Renderer::Kind::Software);
        m_textures.setMaxSide(PictureLimits::sideFor(m_renderer->maxTextureSide()));
        // The game lays itself out once for this size; a resized window scales the picture.
        m_renderer->setLogicalSize(width, height);
        // Trying a GL renderer (the accelerated kind) recreates the window, so SDL reports it
        // hidden and shown again before it ever appears. Taken as a trip to the background,
        // that hide would pause all sound behind the resume-on-touch gate from the first frame.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            screenW = mode.w;
            screenH = mode.h;
        }
    }
    m_stage = std::make_unique<Stage>(width, height);
    m_stage->setScheduler(m_scheduler.get());
    m_systemInfo = SystemInfo::detect(m_settings, screenW, screenH, options.app);

    m_tickerListener = m_scheduler->ticker().addEventListener(
        Event::ENTER_FRAME, [this](Event&) { m_stage->dispatchEvent(Event(Event::ENTER_FRAME)); });
    m_frameOrigin = double(m_clock->nowMs());
}

Runtime::~Runtime() {
    m_scheduler->ticker().removeEventListener(m_tickerListener);
    // The tree goes first: its listeners may still reach the runtime's parts.
    m_stage.reset();
    m_renderer.reset();
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(m_sdlSystems);
}

bool Runtime::supportsTouch() const {
    return SDL_GetNumTouchDevices() > 0;
}

void Runtime::guarded(const char* what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::error(std::string(what) + ": unknown exception");
    }
}

std::uint64_t Runtime::addTurnTask(std::function<void()> task) {
    std::uint64_t id = m_nextTaskId++;
    m_turnTasks.emplace(id, std::move(task));
    return id;
}

void Runtime::removeTurnTask(std::uint64_t id) {
    m_turnTasks.erase(id);
}

void Runtime::setSdlEventHandler(std::uint32_t type,
                                 std::function<void(const SDL_Event&)> handler) {
    if (handler)
        m_sdlHandlers[type] = std::move(handler);
    else
        m_sdlHandlers.erase(type);
}

void Runtime::quit(int exitCode) {
    m_quit = true;
    m_exitCode = exitCode;
}

int Runtime::run() {
    while (!m_quit) {
        runTurn();
        if (m_quit)
            break;
        // Sleep until an event comes or the next frame or delay is due.
        double untilFrame = frameDueMs(m_nextFrame) - double(m_clock->nowMs());
        std::int64_t untilDue = m_scheduler->msUntilNextDue();
        double wait = m_active ? untilFrame : 100.0;
        if (untilDue >= 0)
            wait = std::min(wait, double(untilDue));
        // Turn tasks (network polling) run each frame, or every 100 ms while inactive: polling
        // them every millisecond kept the process awake for nothing.
        if (m_scheduler->hasPendingWork())
            wait = std::min(wait, 1.0);
        if (wait >= 1)
            SDL_WaitEventTimeout(nullptr, int(wait));
    }
    return m_exitCode;
}

void Runtime::runTurn() {
    pumpEvents();
    guarded("scheduled work", [this] { m_scheduler->runDue(); });
    std::vector<std::uint64_t> ids;
    for (const auto& [id, task] : m_turnTasks)
        ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = m_turnTasks.find(id);
        if (it != m_turnTasks.end()) {
            auto task = it->second; // the task may remove itself
            guarded("loop task", task);
        }
    }
    frame();
}

void Runtime::stepFrame() {
    auto* manual = dynamic_cast<ManualClock*>(m_clock);
    if (!manual)
        throw std::logic_error("stepFrame needs a ManualClock");
    // While inactive no frame comes due; time still passes a frame's length per step.
    double due = m_active ? frameDueMs(m_nextFrame) : manual->exactNowMs() + Scheduler::FRAME_MS;
    if (manual->exactNowMs() < due)
        manual->set(due);
    runTurn();
}

void Runtime::stepFrames(int count) {
    for (int i = 0; i < count; ++i)
        stepFrame();
}

void Runtime::frame() {
    if (!m_active)
        return;
    std::int64_t now = m_clock->nowMs();
    if (double(now) + 1e-6 < std::floor(frameDueMs(m_nextFrame) + 1e-9))
        return;
    guarded("frame", [this] { m_scheduler->frame(); });
    if (m_beforeRender)
        guarded("before render", m_beforeRender);
    if (m_renderer) {
        guarded("render", [this] {
            if (m_renderer->renderFrame(*m_stage, 0xFF000000 | m_stage->color())) {
                m_renderer->present();
                ++m_framesPresented;
            }
        });
    }
    ++m_framesDrawn;
    guarded("after frame", [this] { m_scheduler->frameDrawn(); });
    // Pictures are released with the screens that showed them: once a second the cache lets go
    // of those that nothing holds any more.
    if (m_framesDrawn % PURGE_FRAMES == 0)
        m_textures.purge();
    // The next frame is the first one still to come: a stall skips frames, never bursts them.
    auto passed = std::uint64_t(
        std::max(0.0, std::floor((double(now) - m_frameOrigin) / Scheduler::FRAME_MS)));
    m_nextFrame = std::max(m_nextFrame + 1, passed + 1);
}

void Runtime::resyncFrames() {
    m_frameOrigin = double(m_clock->nowMs());
    m_nextFrame = 0;
}

void Runtime::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        // A gesture cut short by the background must not finish as a tap later.
        m_stage->cancelTouches();
        m_mouseDown = false;
        m_fingers.clear();
        dispatchEvent(Event(Event::DEACTIVATE));
    } else {
        resyncFrames();
        dispatchEvent(Event(Event::ACTIVATE));
    }
}

void Runtime::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        guarded("input", [&] { handleEvent(e); });
}

void Runtime::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit(0);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        m_mouseDown = true;
        m_pointer = {double(e.button.x), double(e.button.y)};
        m_stage->touchBegin(0, e.button.x, e.button.y, true);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        m_pointer = {double(e.motion.x), double(e.motion.y)};
        if (m_mouseDown)
            m_stage->touchMove(0, e.motion.x, e.motion.y, true);
        else
            m_stage->mouseHover(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            !m_mouseDown)
            break;
        m_mouseDown = false;
        m_stage->touchEnd(0, e.button.x, e.button.y, true);
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        m_stage->mouseWheel(m_pointer.x, m_pointer.y,
                            e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(e.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(e.key);
        break;
    case SDL_TEXTINPUT:
        m_stage->textInput(e.text.text);
        break;
    default:
        if (auto it = m_sdlHandlers.find(e.type); it != m_sdlHandlers.end()) {
            auto handler = it->second;
            handler(e);
        }
        break;
    }
}

void Runtime::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (m_renderer)
            m_renderer->invalidate();
        dispatchEvent(Event(Event::RESIZE));
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // The screen may have lost the window's picture.
        if (m_renderer)
            m_renderer->invalidate();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit(0);
        break;
    default:
        break;
    }
}

void Runtime::handleFinger(const SDL_TouchFingerEvent& f) {
    // SDL gives positions as fractions of the (logical) screen.
    double x = f.x * m_stage->stageWidth(), y = f.y * m_stage->stageHeight();
    auto it = m_fingers.find(f.fingerId);
    if (f.type == SDL_FINGERDOWN) {
        if (it != m_fingers.end())
            return;
        bool primary = m_fingers.empty() && !m_mouseDown;
        Finger finger{m_nextTouchId++, primary};
        m_fingers.emplace(f.fingerId, finger);
        m_stage->touchBegin(finger.touchPointID, x, y, finger.primary);
        return;
    }
    if (it == m_fingers.end())
        return;
    Finger finger = it->second;
    if (f.type == SDL_FINGERMOTION) {
        m_stage->touchMove(finger.touchPointID, x, y, finger.primary);
    } else {
        m_fingers.erase(it);
        m_stage->touchEnd(finger.touchPointID, x, y, finger.primary);
    }
}

void Runtime::handleKey(const SDL_KeyboardEvent& k) {
    std::uint32_t code = keyCodeFromSdl(k.keysym);
    if (code == 0)
        return;
    std::uint32_t ch = charCodeFromSdl(k.keysym);
    if (k.type == SDL_KEYDOWN) {
        bool allowed = m_stage->keyDown(code, ch, k.repeat != 0);
        if (code == Keyboard::BACK) {
            if (!k.repeat)
                m_backPressPrevented = false;
            m_backPressPrevented = m_backPressPrevented || !allowed;
        }
        return;
    }
    bool allowed = m_stage->keyUp(code, ch);
    if (code != Keyboard::BACK)
        return;
    bool runDefault = allowed && !m_backPressPrevented;
    m_backPressPrevented = false;
    if (!runDefault)
        return;
    if (m_backAction)
        m_backAction();
    else
        quit(0);
}

std::shared_ptr<Texture> Runtime::snapshot() const {
    return Snapshot::ofStage(*m_stage);
}

} // namespace platform
