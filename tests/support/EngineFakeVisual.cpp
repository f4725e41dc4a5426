/*
 * Plays named animations by counting frames, so engine code waiting for an animation end can be
 * tested without pictures. setAnimation picks the frame count and rewinds, enterFrame advances and
 * announces the end, and an attached effect is driven from the same calls.
 */
#include "EngineFakeVisual.h"

namespace enginetest {

std::map<std::string, FakeVisual::Anim> FakeVisual::defaultAnims() {
    return {
        {"idle", {8, true}},     {"up", {8, true}},       {"down", {8, true}},
        {"left", {8, true}},     {"right", {8, true}},    {"turnON", {4, false}},
        {"turnOFF", {4, false}}, {"opening", {5, false}}, {"exit", {4, false}},
        {"splash", {3, false}},  {"explode", {6, false}}, {"die", {6, false}},
    };
}

void FakeVisual::dispose() {
    ++m_disposals;
    m_disposed = true;
    if (m_effect)
        m_effect->stop(*this, 0);
    m_effect.reset();
}

void FakeVisual::setAnimation(const std::string& name) {
    m_animation = name;
    m_history.push_back(name);
    auto it = m_anims.find(name);
    // An unknown name falls back to one non-looping frame, which never announces an end.
    m_current = it != m_anims.end() ? it->second : Anim{};
    m_frame = 0;
    m_stopped = false;
}

// With turnON (4 frames) the calls give frames 1, 2, 3, and the third dispatches the end; later
// calls stay on 3 silently because the frame no longer changes.
void FakeVisual::enterFrame(double time) {
    m_lastTime = time;
    if (!m_stopped && !m_paused && !m_animation.empty()) {
        int before = m_frame;
        ++m_frame;
        if (m_frame >= m_current.frames)
            m_frame = m_current.looping ? 0 : m_current.frames - 1;
        if (!m_current.looping && m_frame != before && m_frame == m_current.frames - 1) {
            ++m_animEnds;
            platform::Event end(ANIM_END);
            dispatchEvent(end);
        }
    }
    // Tested after the dispatch, since an end listener may have disposed this visual or dropped
    // the effect.
    if (m_effect && !m_disposed)
        m_effect->frame(*this, time);
}

void FakeVisual::setEffect(std::shared_ptr<mobile::IVisualEffect> effect) {
    if (m_effect)
        m_effect->stop(*this, m_lastTime);
    m_effect = std::move(effect);
    if (m_effect)
        m_effect->start(*this, m_lastTime);
}

} // namespace enginetest
