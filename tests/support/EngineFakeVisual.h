#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/IVisualEffect.h"

#include "platform/core/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

/// A container of a fixed size for the maze.
class FakeContainer : public mobile::IViewContainer {
public:
    FakeContainer(double w, double h) : m_w(w), m_h(h) {}
    double width() const override { return m_w; }
    double height() const override { return m_h; }

private:
    double m_w, m_h;
};

/// A sprite that plays named animations of known frame counts and announces "animEnd" as the
/// real one does: one frame per enterFrame, once on reaching the last frame of a non-looping
/// animation of more than one frame.
class FakeVisual : public mobile::IGameVisual, public platform::EventDispatcher {
public:
    struct Anim {
        int frames = 1;
        bool looping = false;
    };
    /// Movement and idle loops; turn, opening, exit, splash and explosion play through once.
    static std::map<std::string, Anim> defaultAnims();

    explicit FakeVisual(unsigned plane = 0, std::map<std::string, Anim> anims = defaultAnims())
        : m_plane(plane), m_anims(std::move(anims)) {}

    void init(mobile::IView&) override { ++m_inits; }
    void dispose() override;
    void enterFrame(double time) override;
    void setXY(double x, double y) override {
        m_x = x;
        m_y = y;
    }
    unsigned plane() const override { return m_plane; }

    platform::EventDispatcher& events() override { return *this; }
    void setAnimation(const std::string& name) override;
    double x() const override { return m_x; }
    double y() const override { return m_y; }
    void setOffset(double dx, double dy) override {
        m_dx = dx;
        m_dy = dy;
    }
    void stop() override { m_stopped = true; }
    void setPause(bool paused) override { m_paused = paused; }
    std::shared_ptr<mobile::IVisualEffect> effect() const override { return m_effect; }
    void setEffect(std::shared_ptr<mobile::IVisualEffect> effect) override;
    const std::any& userData() const override { return m_userData; }
    void setUserData(std::any data) override { m_userData = std::move(data); }
    bool isDisposed() const override { return m_disposed; }

    const std::string& animation() const { return m_animation; }
    const std::vector<std::string>& history() const { return m_history; }
    int frame() const { return m_frame; }
    int disposals() const { return m_disposals; }
    int inits() const { return m_inits; }
    int animEnds() const { return m_animEnds; }
    bool stopped() const { return m_stopped; }
    bool paused() const { return m_paused; }
    double offsetY() const { return m_dy; }

private:
    unsigned m_plane;
    std::map<std::string, Anim> m_anims;
    std::string m_animation;
    std::vector<std::string> m_history;
    Anim m_current;
    int m_frame = 0;
    double m_x = 0, m_y = 0, m_dx = 0, m_dy = 0;
    bool m_stopped = false;
    bool m_paused = false;
    bool m_disposed = false;
    int m_disposals = 0;
    int m_inits = 0;
    int m_animEnds = 0;
    double m_lastTime = 0;
    std::shared_ptr<mobile::IVisualEffect> m_effect;
    std::any m_userData;
};

} // namespace enginetest
