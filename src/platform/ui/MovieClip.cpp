/*
 * Plays a timeline of placements over a list of children: the constructor builds one child per
 * track, and each change of frame copies that frame's placements onto the children by index. Ticks
 * and the goto methods both go through enter(), which clamps the frame, places the children and
 * then runs the frame's script. Nested clips listen to the same ticker themselves, so a parent
 * positions them but does not drive their playhead. Scripts and the last-frame callback may jump,
 * stop or destroy the clip, so the order of steps in enter() and tick() matters.
 */
#include "platform/ui/MovieClip.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void ClipFrame::setFrame(const std::string* name) {
    if (!name) {
        m_frame = nullptr;
        m_name.clear();
        return;
    }
    // Only a hit is skipped: a name that was not found leaves m_frame null and is looked up again.
    if (*name == m_name && m_frame)
        return;
    m_name = *name;
    auto it = m_atlas ? m_atlas->frames.find(m_name) : decltype(m_atlas->frames)::const_iterator{};
    // Points into the atlas's own map, which m_atlas keeps alive. Without an atlas the default
    // iterator is never compared.
    m_frame = m_atlas && it != m_atlas->frames.end() ? &it->second : nullptr;
}

Rect ClipFrame::localBounds() const {
    if (!m_frame)
        return {};
    double s = m_atlas->scale;
    const auto& f = *m_frame;
    // With scale 1, frameWidth 100, frameX -10 and a region 60 wide, x runs from -40 to 20: the
    // trimmed picture keeps its place in the full frame.
    return {(-f.frameWidth / 2 - f.frameX) * s, (-f.frameHeight / 2 - f.frameY) * s,
            f.region.width * s, f.region.height * s};
}

void ClipFrame::draw(Renderer& renderer) const {
    if (m_frame && m_atlas->texture)
        renderer.drawTexture(*m_atlas->texture, m_frame->region, localBounds(), true);
}

MovieClip::MovieClip(std::shared_ptr<const ClipTimeline> timeline, Scheduler& scheduler)
    : m_timeline(std::move(timeline)), m_playing(m_timeline->frames > 1) {
    for (const ClipTrack& track : m_timeline->children) {
        std::unique_ptr<DisplayObject> child;
        if (track.clip)
            child = std::make_unique<MovieClip>(track.clip, scheduler);
        else
            child = std::make_unique<ClipFrame>(track.atlas);
        child->setName(track.name);
        addChild(std::move(child));
    }
    place();
    m_tick = ScopedListener(scheduler.ticker(), Event::ENTER_FRAME, [this](Event&) { tick(); });
}

MovieClip::~MovieClip() = default;

void MovieClip::place() {
    // Frames count from 1, placements from 0.
    std::size_t index = std::size_t(m_frame - 1);
    for (int i = 0; i < numChildren() && i < int(m_timeline->children.size()); ++i) {
        const ClipTrack& track = m_timeline->children[std::size_t(i)];
        // A track shorter than the timeline leaves its child as last placed.
        if (index >= track.placements.size())
            continue;
        const ClipPlacement& p = track.placements[index];
        DisplayObject* c = getChildAt(i);
        c->setVisible(p.present && p.visible);
        if (!p.present)
            continue;
        c->setPosition(p.x, p.y);
        c->setScaleX(p.scaleX);
        c->setScaleY(p.scaleY);
        c->setRotation(p.rotation);
        c->setAlpha(p.alpha);
        // Null for a nested clip, which keeps its own frame.
        if (auto* f = dynamic_cast<ClipFrame*>(c))
            f->setFrame(p.frameName);
    }
}

void MovieClip::enter(int frame) {
    m_frame = std::clamp(frame, 1, totalFrames());
    place();
    if (auto it = m_scripts.find(m_frame); it != m_scripts.end()) {
        auto script = it->second; // it may replace itself
        // Nothing touches the clip after this call, since the script may have destroyed it.
        script();
    }
}

void MovieClip::tick() {
    if (!m_playing)
        return;
    int next = m_frame + 1;
    if (next > totalFrames()) {
        // Reached when play resumes on the last frame of a clip that does not loop: it stops
        // again, with no script or callback.
        if (!m_timeline->loop) {
            m_playing = false;
            return;
        }
        next = 1;
    }
    // Taken before enter(), because afterwards the members may be gone.
    auto life = lifeToken();
    enter(next);
    if (life.expired())
        return;
    // Arrived at the end by playing (a script may have jumped elsewhere meanwhile).
    if (m_frame == totalFrames() && m_frame == next) {
        // Cleared before the callback, so a gotoAndPlay() made inside it stays in force.
        if (!m_timeline->loop)
            m_playing = false;
        if (m_lastFrame)
            m_lastFrame();
    }
}

std::string MovieClip::currentLabel() const {
    std::string label;
    // The last match in list order wins, so "nearest" relies on labels sorted by frame.
    for (const auto& [name, frame] : m_timeline->labels)
        if (frame <= m_frame)
            label = name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& [name, frame] : m_timeline->labels)
        if (frame == m_frame)
            return name;
    return {};
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (const auto& [name, frame] : m_timeline->labels)
        if (name == label)
            return frame;
    return 0;
}

void MovieClip::play() {
    m_playing = totalFrames() > 1;
}

void MovieClip::stop() {
    m_playing = false;
}

void MovieClip::gotoAndStop(int frame) {
    // Set before enter(), so a play() or stop() in the frame's script has the last word.
    m_playing = false;
    enter(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    m_playing = totalFrames() > 1;
    enter(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    // Caught here because enter() would clamp 0 to frame 1.
    if (f == 0)
        throw std::invalid_argument("clip has no label " + label);
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0)
        throw std::invalid_argument("clip has no label " + label);
    gotoAndPlay(f);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        m_scripts[frame] = std::move(script);
    else
        m_scripts.erase(frame);
}

MovieClip* MovieClip::clipNamed(const std::string& name) const {
    return dynamic_cast<MovieClip*>(getChildByName(name));
}

} // namespace platform
