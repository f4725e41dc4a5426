/*
 * Runs one play of a level: it builds the pieces, keeps count of keys, balls and points for them,
 * starts their blasts and sounds, and holds the countdown and the game state. The sound player
 * must be set before init(), init() comes before buildLevel(), and start() works once for each
 * build. During play the state bits change through setBit() and clearBit(), which send an event
 * only when the name from gameState() changes. The countdown timer is shared between worlds and
 * belongs to the one that last ran init().
 */
#include "games/gorvix/model/MyWorld.h"

#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/model/Explosion.h"
#include "games/gorvix/model/GameObjectsMap.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/UnbreakableTile.h"
#include "games/gorvix/model/sound/Conductor.h"
#include "games/gorvix/model/view/SpriteSheetCache.h"
#include "games/gorvix/model/view/VisualMaps/EntEffects.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/TransientText.h"
#include "mobile/gameEngines/tileLabyrinth/view/View.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace gorvix {

namespace {

/// Marks the world busy for a scope: pieces are on the stack and need it whole.
struct BusyMark {
    // Marks nest by counting, and done() refuses to run while the count is above 0. With on false
    // the pointer stays null and the count is left alone.
    BusyMark(int& depth, bool on = true) : m_depth(on ? &depth : nullptr) {
        if (m_depth)
            ++*m_depth;
    }
    ~BusyMark() {
        if (m_depth)
            --*m_depth;
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    int* m_depth;
};

} // namespace

// A single timer serves whichever world ran init() last. start(), onStop() and updateCountdown()
// compare s_timerOwner with this, so an older world cannot disturb a newer one's countdown.
std::unique_ptr<platform::Timer> MyWorld::s_timer;
MyWorld* MyWorld::s_timerOwner = nullptr;
// Stops the countdown without pausing the world itself.
bool MyWorld::s_hintHeld = false;

MyWorld::MyWorld(platform::Scheduler& scheduler, platform::IRandom& random,
                 std::filesystem::path assetsRoot)
    : World(scheduler.clock(), scheduler.ticker()), m_scheduler(scheduler), m_random(random),
      m_assetsRoot(std::move(assetsRoot)) {
    m_viewPlanes = 4;
}

MyWorld::~MyWorld() {
    if (view())
        done();
    // The timer's listener captures this world, so the timer must not outlive it.
    if (s_timerOwner == this) {
        s_timer.reset();
        s_timerOwner = nullptr;
    }
}

// ---- play lifecycle ----

void MyWorld::init(std::shared_ptr<const mobile::WorldParams> params) {
    if (!m_soundPlayer)
        throw std::logic_error("The world needs its sound player before init");
    // done() leaves this flag up, and while it is up no state bit can change; lowering it lets the
    // same world be set up again.
    m_destructing = false;
    World::init(params);
    m_myParams = std::dynamic_pointer_cast<const MyWorldParams>(params);
    if (!m_myParams)
        throw std::invalid_argument(PARAMS_ERROR);

    s_timer = std::make_unique<platform::Timer>(m_scheduler, 1000, 0);
    s_timerOwner = this;
    s_hintHeld = false;
    s_timer->addEventListener(platform::TimerEvent::TIMER,
                              [this](platform::Event&) { onCountdownTick(); });

    m_keys = m_balls = m_ballsDone = 0;
    // These pictures were made for the last level's tile and maze sizes, so they are dropped and
    // made anew at the next painting.
    m_bd.reset();
    m_bdBack.reset();
    m_state = GAME_NOT_READY;
    m_startedSinceBuild = false;
    setTimeLeft(m_myParams->time);
    m_conductor = std::make_unique<Conductor>(*m_soundPlayer, SND_COMPONENT, m_scheduler, m_random);
    makeScoreFont();
}

void MyWorld::makeScoreFont() {
    if (m_transientTextSSD)
        m_transientTextSSD->dispose();
    m_transientTextSSD.reset();
    // The play can do without its font: a failure here becomes a warning and the pointer stays
    // null.
    try {
        platform::TextureCache textures(m_assetsRoot);
        auto files = mobile::SpriteSheetData::readFiles(textures, SCORE_FONT);
        // A copy of its own: the tint must not reach the font where other screens show it.
        std::shared_ptr<platform::Texture> picture =
            files.picture ? files.picture->clone() : nullptr;
        // The floating numbers show in the font's green: red and blue dropped, green and alpha
        // kept.
        if (picture) {
            platform::ColorTransform green;
            green.redMultiplier = 0;
            green.blueMultiplier = 0;
            picture->applyColorTransform(green);
        }
        m_transientTextSSD = std::make_shared<mobile::SpriteSheetData>(picture, files.xml, true);
    } catch (const std::exception& e) {
        platform::Log::warning(std::string("score font: ") + e.what());
    }
}

void MyWorld::buildLevel() {
    // Cleared before any piece is made, because KeyObject::onInit() adds its key while the loop
    // below runs.
    m_keys = m_balls = m_ballsDone = 0;
    m_startedSinceBuild = false;
    m_playerController.setPlayer(nullptr);
    if (!m_myParams || !grid())
        return;
    const auto& rows = m_myParams->level;
    // A negative size turned into size_t would be huge, hence the clamp to 0 first. Level
    // characters beyond the grid are ignored, and a short row leaves its remaining cells unfilled.
    const auto height = static_cast<std::size_t>(std::max(0, grid()->rows()));
    const auto width = static_cast<std::size_t>(std::max(0, grid()->cols()));
    for (std::size_t r = 0; r < std::min(rows.size(), height); ++r)
        for (std::size_t c = 0; c < std::min(rows[r].size(), width); ++c) {
            ObjectPtr made = makeObject(std::string(1, rows[r][c]), static_cast<double>(c),
                                        static_cast<double>(r));
            // If a level holds several dogs, the controller ends up with the last one made.
            if (auto dog = std::dynamic_pointer_cast<Player>(made))
                m_playerController.setPlayer(dog);
        }
    // Comes after the pieces, because the border copies the sprite of one of the walls.
    paintBackgroundAndBorder();
}

mobile::World::ObjectPtr MyWorld::createObject(const std::string& kind, double x, double y) {
    const GameObjectsMap::Entry* entry = GameObjectsMap::find(kind);
    if (!entry)
        return nullptr;
    std::shared_ptr<mobile::MyGameObject> piece = entry->g();
    auto sprite =
        std::make_shared<mobile::GameVisual>(*entry->v, tileSizeX(), tileSizeY(), piece->z(),
                                             GameObjectsMap::frameList(*entry), &m_random);
    // The growing serial gives each piece an id of its own, and falling pieces build their sound
    // ids from it.
    piece->init("obj" + std::to_string(++m_serial), *this, x, y, sprite);
    return piece;
}

std::unique_ptr<mobile::IView> MyWorld::createView() {
    return std::make_unique<mobile::View>(clock(),
                                          std::make_unique<SpriteSheetCache>(m_assetsRoot));
}

mobile::View* MyWorld::mazeView() const {
    return dynamic_cast<mobile::View*>(view());
}

void MyWorld::start() {
    // The ball count grows in each ball's onStart(), so a second start without a new build would
    // count them twice.
    if (m_startedSinceBuild) {
        platform::Log::warning("the world's play was already started; build the level again");
        return;
    }
    m_startedSinceBuild = true;
    if (m_soundPlayer)
        m_soundPlayer->setComponentMuteFlag(SND_COMPONENT, false);
    m_score = 0;
    m_objectQuantities.clear();
    if (m_myParams)
        setTimeLeft(m_myParams->time);
    // The played time is what the countdown is worked out from, so a new play has to begin at 0.
    m_playedMs = 0;
    m_runningSince.reset();
    if (s_timer && s_timerOwner == this)
        s_timer->reset();
    if (m_conductor)
        m_conductor->start();
    World::start();
    // Comes after the base start, because the timer runs only once isStarted() is true.
    updateCountdown();
}

void MyWorld::onStart() {
    // The old outcome goes first, since setBit() ignores any bit while success or failure is set.
    clearBit(GAME_SUCCESS);
    clearBit(GAME_FAIL);
    setBit(GAME_PLAYING);
    if (m_conductor && m_myParams)
        m_conductor->playBackgroundMusic(m_myParams->music);
}

void MyWorld::onStop() {
    // Only the stop that ends the play silences it; the tear-down that follows a loss would cut
    // the last tick short.
    if (m_soundPlayer && isStarted()) {
        m_soundPlayer->stopFX(std::string(SND_COMPONENT));
        m_soundPlayer->stopMusic(std::string(SND_COMPONENT));
    }
    // After a win or a loss this sends no event, because the outcome hides the playing bit in
    // gameState().
    clearBit(GAME_PLAYING);
    if (s_timer && s_timerOwner == this)
        s_timer->reset();
    m_runningSince.reset();
    if (m_conductor)
        m_conductor->stop();
}

void MyWorld::setPause(bool paused) {
    World::setPause(paused);
    // Reads pause(), so it has to follow the base call.
    updateCountdown();
}

void MyWorld::onTogglePause() {
    if (m_soundPlayer)
        m_soundPlayer->setComponentMuteFlag(SND_COMPONENT, pause());
    if (pause())
        setBit(GAME_PAUSED);
    else
        clearBit(GAME_PAUSED);
}

void MyWorld::pauseHint(bool hold) {
    if (!s_timer || !s_timerOwner)
        return;
    // Acts on the world that owns the timer. The hold stays in force until it is released here, or
    // cleared by init() or by the owner's done().
    s_hintHeld = hold;
    s_timerOwner->updateCountdown();
}

void MyWorld::updateCountdown() {
    if (!s_timer || s_timerOwner != this)
        return;
    // The timer is brought in line with this wish, and a call that finds it already so changes
    // nothing, so any change of the three conditions may simply call here.
    bool run = isStarted() && !pause() && !s_hintHeld;
    if (run && !s_timer->running()) {
        m_runningSince = m_scheduler.now();
        // The next tick comes when the play has run its next whole second, counting what ran
        // before the pause: stopping the countdown gives no time back.
        s_timer->setDelay(static_cast<double>(1000 - m_playedMs % 1000));
        // With 2300 ms already played the delay is 1000 - 300 = 700 ms.
        s_timer->start();
    } else if (!run && s_timer->running()) {
        // The running stretch is added in before m_runningSince is cleared, because playedMs()
        // counts it only while that is set.
        m_playedMs = playedMs();
        m_runningSince.reset();
        s_timer->stop();
    }
}

std::int64_t MyWorld::playedMs() const {
    // With 2300 ms stored and a stretch that began 400 ms ago this gives 2700; while the countdown
    // is stopped it gives the stored part alone.
    return m_playedMs + (m_runningSince ? m_scheduler.now() - *m_runningSince : 0);
}

platform::Timer* MyWorld::countdown() {
    return s_timer.get();
}

void MyWorld::onCountdownTick() {
    if (!m_myParams || !s_timer)
        return;
    // The time left is the play time that has really run, so a stalled loop whose ticks came
    // late costs every second it stalled.
    const std::int64_t played = playedMs();
    // A tick that comes at 3050 ms of play asks for the next one in 950 ms, so delays do not add
    // up.
    s_timer->setDelay(static_cast<double>(1000 - played % 1000));
    // With 60 seconds allowed and 3050 ms played, 60 - 3 leaves 57. The lower bound keeps a long
    // stall from going below 0.
    const auto left = static_cast<std::int32_t>(
        std::max<std::int64_t>(0, std::int64_t(m_myParams->time) - played / 1000));
    // A tick that falls within a second already shown announces nothing.
    if (left == m_timeLeft)
        return;
    if (left > 0) {
        setTimeLeft(left);
        return;
    }
    // Set directly and not through setTimeLeft(), which would play the tick before the stop.
    m_timeLeft = 0;
    notify(TIMER_TICK);
    // The outcome is set before stop(); the other way round, clearing the playing bit would first
    // announce "notready".
    setBit(GAME_FAIL);
    stop();
    // After the stop, which silences the world: the last tick is heard.
    playTick(0);
}

void MyWorld::setTimeLeft(std::int32_t seconds) {
    m_timeLeft = seconds;
    playTick(seconds);
    notify(TIMER_TICK);
}

void MyWorld::playTick(std::int32_t seconds) {
    if (seconds <= 20) {
        // From 20 seconds down to 0 the two sounds alternate: 20 gives "tik", 19 gives "tok".
        const char* tick = seconds % 2 == 0 ? "tik" : "tok";
        createFXSound(tick, tick);
    }
}

void MyWorld::onEnterFrame() {
    if (gameState() == "playing") {
        // The dog may be destroyed anywhere within a frame; the loss is taken up here, at the
        // start of a later one, before any piece is stepped.
        const auto& dog = m_playerController.player();
        if (!dog || dog->isDisposed()) {
            setBit(GAME_FAIL);
            stop();
            return;
        }
    }
    BusyMark busy(m_busy);
    World::onEnterFrame();
}

void MyWorld::playerExit() {
    setBit(GAME_SUCCESS);
    stop();
}

void MyWorld::done() {
    if (m_busy > 0)
        throw std::logic_error(
            "The world cannot be torn down inside its own frame or a piece's call: defer done()");
    if (!m_destructing) {
        // Raised before the base tear-down, so that calls coming back from it leave the state bits
        // alone, and a second done() passes over this block.
        m_destructing = true;
        World::done();
        m_conductor.reset();
        if (m_state != GAME_NOT_READY) {
            m_state = GAME_NOT_READY;
            // Announced by hand, because clearBit() does nothing once the tear-down has begun.
            notify(GAME_STATE);
        }
        if (s_timerOwner == this) {
            s_timer.reset();
            s_timerOwner = nullptr;
            s_hintHeld = false;
        }
        m_bd.reset();
        m_bdBack.reset();
    }
    if (m_transientTextSSD)
        m_transientTextSSD->dispose();
}

// ---- states ----

std::string MyWorld::gameState() const {
    // The order of the tests ranks the bits: an outcome hides a pause, and a pause hides playing,
    // whose bit stays set meanwhile.
    if (m_state & GAME_SUCCESS)
        return "success";
    if (m_state & GAME_FAIL)
        return "failed";
    if (m_state & GAME_PAUSED)
        return "paused";
    if (m_state & GAME_PLAYING)
        return "playing";
    return "notready";
}

void MyWorld::setBit(int bit) {
    // The first outcome stands: a dog lost just after its exit cannot turn the win into a loss.
    // onStart() clears both bits for the next play.
    if (m_destructing || (m_state & (GAME_SUCCESS | GAME_FAIL)))
        return;
    std::string before = gameState();
    m_state |= bit;
    if (gameState() != before)
        notify(GAME_STATE);
}

void MyWorld::clearBit(int bit) {
    if (m_destructing)
        return;
    std::string before = gameState();
    m_state &= ~bit;
    if (gameState() != before)
        notify(GAME_STATE);
}

void MyWorld::notify(const char* name) {
    platform::Event event(name);
    // Points and balls are announced from inside a piece's move, which goes on afterwards.
    const bool fromPiece = std::string_view(name) == SCORE || std::string_view(name) == PROGRESS;
    // With the mark up, a listener that calls done() here gets its exception, and the piece that
    // is still moving keeps its world.
    BusyMark busy(m_busy, fromPiece);
    dispatchEvent(event);
}

double MyWorld::progress() const {
    // A level without balls reports 0 and avoids a division by zero; otherwise 2 of 4 balls give
    // 0.5.
    if (m_balls == 0)
        return 0;
    return std::min(1.0, static_cast<double>(m_ballsDone) / m_balls);
}

IConductor* MyWorld::conductor() const {
    return m_conductor.get();
}

// ---- services for the pieces ----

void MyWorld::createFXSound(const std::string& id, const std::string& asset, int loops) {
    if (!m_soundPlayer)
        return;
    mobile::SoundAsset sound = SoundMap::getSound(asset);
    // An asset without an entry in the sound map is passed over silently.
    if (!sound.empty())
        m_soundPlayer->playFX(SND_COMPONENT, id, sound, loops);
}

void MyWorld::stopFXSound(const std::string& id) {
    if (m_soundPlayer)
        m_soundPlayer->stopFX(std::string(SND_COMPONENT), id);
}

unsigned MyWorld::basePoints(const std::string& kind) {
    if (kind == "dust")
        return 100;
    if (kind == "fly" || kind == "kitty")
        return 1000;
    return 0;
}

void MyWorld::addScore(const std::string& kind, double x, double y) {
    // Pieces destroyed by the tear-down (monsters among them) score nothing.
    if (m_destructing || !(m_state & GAME_PLAYING))
        return;
    unsigned points = basePoints(kind);
    // The new piece is counted before the multiplier is chosen: the 5th "dust" brings 100, the 6th
    // 200 and the 11th 300. Kinds worth nothing are counted too.
    unsigned n = ++m_objectQuantities[kind];
    if (n > 10)
        points *= 3;
    else if (n > 5)
        points *= 2;
    m_score += points;
    if (points == 0)
        return;
    if (view()) {
        auto text = std::make_shared<mobile::TransientText>(m_transientTextSSD, EFFECTS_PLANE,
                                                            tileSizeX() / 2, tileSizeY() / 2);
        text->setText(std::to_string(points));
        view()->registerVisual(text, x, y);
    }
    notify(SCORE);
}

void MyWorld::removeKey() {
    // Held at 0, since the doors read the count as unsigned and a wrapped value would keep them
    // shut.
    if (m_keys > 0)
        --m_keys;
}

void MyWorld::addBall() {
    ++m_balls;
    notify(PROGRESS);
}

void MyWorld::doneBall() {
    // The count of dropped balls cannot pass the total, though the event below is sent either way.
    if (m_ballsDone < m_balls)
        ++m_ballsDone;
    notify(PROGRESS);
}

unsigned MyWorld::countRemainingBalls() const {
    return m_balls > m_ballsDone ? m_balls - m_ballsDone : 0;
}

void MyWorld::sendSignal(const std::string& message, mobile::GameObject* sender) {
    // The signal is delivered before this call returns, to the sender as well, and each piece
    // decides by the message whether it cares. Ball relies on this when it destroys itself right
    // afterwards.
    accumulateForEachObject(
        [&](mobile::GameObject& o, int) {
            if (auto* piece = dynamic_cast<mobile::MyGameObject*>(&o))
                piece->signal(message, sender);
            return 0;
        },
        0);
}

std::shared_ptr<mobile::GameObject> MyWorld::player() const {
    return m_playerController.player();
}

void MyWorld::createExplosion(const mobile::Rect& cells) {
    // A piece may still go off in the frame that ended the play: nothing of it starts then.
    if (!isStarted())
        return;
    mobile::Rect square = Explosion::effectSquare(cells);
    // Converts the square to view pixels in place; the cells themselves stay as they were for the
    // two blast phases.
    tileToViewRect(square);
    auto effect = createEffect("explode", square);
    // The effect carries its cells along, so that its listener knows at the animation's end where
    // the second phase goes.
    effect->setUserData(cells);
    // The listener is kept by the effect itself, so a shared pointer in it would keep the effect
    // alive for good.
    std::weak_ptr<mobile::IGameVisual> weak = effect;
    effect->events().addEventListener(
        mobile::IGameVisual::ANIM_END, [this, weak](platform::Event&) {
            auto visual = weak.lock();
            if (!visual || visual->isDisposed())
                return;
            Explosion::blastSurvivors(*this, std::any_cast<mobile::Rect>(visual->userData()));
        });
    if (m_conductor)
        m_conductor->explode();
    Explosion::blastCreatures(*this, cells);
}

std::shared_ptr<mobile::IGameVisual> MyWorld::createEffect(const std::string& name,
                                                           const mobile::Rect& pixels) {
    auto visual = std::make_shared<mobile::GameVisual>(EntEffects::description(), pixels.width,
                                                       pixels.height, EFFECTS_PLANE);
    if (view())
        view()->registerVisual(visual, pixels.x, pixels.y);
    visual->setAnimation(name);
    return visual;
}

// ---- background and border ----

std::optional<std::filesystem::path> MyWorld::backgroundFile(const std::string& name) const {
    // A picture name only, never a path: nothing outside the backgrounds folder can be named.
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        // The parameter is an unsigned char because std::isalnum is undefined for the negative
        // values a plain char may hold.
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (!plain)
        return std::nullopt;
    return m_assetsRoot / BACKGROUNDS_DIR / (name + ".jpg");
}

void MyWorld::paintBackgroundAndBorder() {
    mobile::View* maze = mazeView();
    // The tile sizes are divisors below, so they must be above 0.
    if (!maze || !maze->displayNode() || tileSizeX() <= 0 || tileSizeY() <= 0)
        return;
    const mobile::Rect& rect = maze->viewRect();
    const double tsx = tileSizeX(), tsy = tileSizeY();
    if (!maze->background())
        maze->setBackground(std::make_unique<platform::Shape>());
    platform::Shape* shape = maze->background();
    // Placed so that pictures repeated from the shape's origin line up with the maze's cells.
    const double ox = rect.x - std::ceil(rect.x / tsx) * tsx;
    const double oy = rect.y - std::ceil(rect.y / tsy) * tsy;
    // With the maze at x = 50 and tiles 40 wide, ox is 50 - 2 * 40 = -30, so the maze begins
    // exactly two tiles from the shape's origin.
    shape->setPosition(ox, oy);
    auto& g = shape->graphics();
    g.clear();

    if (auto file = backgroundFile(m_myParams->background)) {
        // A picture that cannot be loaded leaves the background out, and the border is still
        // drawn.
        if (auto picture = platform::Texture::load(*file)) {
            mobile::Rect size{0, 0, double(picture->width()), double(picture->height())};
            mobile::Rect cover = mobile::Geometry::fitOutsideRect(size, rect, 0);
            if (!m_bdBack) {
                // The texture begins at the shape's origin, so its width runs from there to the
                // far edge of the scaled picture, and is at least 1 pixel.
                int w = std::max(1, int(std::ceil(cover.right() - ox)));
                int h = std::max(1, int(std::ceil(cover.bottom() - oy)));
                m_bdBack = platform::Texture::create(w, h, 0xFF000000);
            }
            platform::Matrix m{cover.width / size.width,
                               0,
                               0,
                               cover.height / size.height,
                               cover.x - ox,
                               cover.y - oy};
            m_bdBack->draw(*picture, m, true);
            g.beginBitmapFill(m_bdBack, {}, true, true);
            // The shape's graphics have their own origin, so view positions are drawn less ox and
            // oy.
            g.drawRect(rect.x - ox, rect.y - oy, rect.width, rect.height);
            g.endFill();
        }
    }

    // The border repeats the first unbreakable wall found column by column from the left.
    mobile::GameObject* wall = nullptr;
    for (int c = 0; c < grid()->cols() && !wall; ++c)
        for (int r = 0; r < grid()->rows() && !wall; ++r) {
            const auto& occupants = grid()->getEl(c, r)->objects();
            // Just the front occupant of a cell is looked at, so a wall behind another piece is
            // passed over.
            if (!occupants.empty() && dynamic_cast<UnbreakableTile*>(occupants.front()))
                wall = occupants.front();
        }
    auto* sprite = wall ? dynamic_cast<mobile::GameVisual*>(wall->visual()) : nullptr;
    // Without such a wall there is no border, and the background painted above stays.
    if (!sprite)
        return;
    if (!m_bd)
        m_bd = platform::Texture::create(int(tsx), int(tsy), 0xFF000000);
    m_bd->draw(sprite->shape());
    const double cw = params()->viewContainer->width(), ch = params()->viewContainer->height();
    g.beginBitmapFill(m_bd, {}, true, true);
    // Four strips frame the maze: the top and bottom ones take the container's full width, and the
    // side ones fill the height between them, so no two overlap.
    g.drawRect(-ox, -oy, cw, rect.y);
    g.drawRect(-ox, rect.y - oy, rect.x, rect.height);
    g.drawRect(rect.right() - ox, rect.y - oy, cw - rect.right(), rect.height);
    g.drawRect(-ox, rect.bottom() - oy, cw, ch - rect.bottom());
    g.endFill();
}

} // namespace gorvix
