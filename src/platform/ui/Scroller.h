#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Shows a part of its viewport (a group, usually bigger than the scroller) and lets a finger
/// drag it. The viewport is moved by minus its scroll positions and clipped to the scroller.
/// A drag begins once the finger has moved a few units; presses inside the content are then
/// cancelled (the viewport stops taking hits until the finger lifts, so no tap or click follows
/// a drag). While dragging, positions may pass the ends (held back to half the distance); on
/// release a throw animation glides on with the finger's speed and comes to rest inside the
/// range, then "touchInteractionEnd" is sent. Subclasses may change positions after each drag
/// step (onDragStep) and edit the throw's key frames when it starts (onThrowStarted).
class Scroller : public SkinnableComponent {
public:
    struct KeyFrame {
        double time; ///< ms from the start of the throw
        double value;
    };
    /// The throw under way: key frames per axis, eased out between frames.
    struct ThrowAnimation {
        std::vector<KeyFrame> horizontal, vertical;
        double startTime = 0;
        bool playing = false;
        double duration() const;
    };

    Scroller();
    ~Scroller() override;

    Group* viewport() const { return m_viewport; }
    template <class G> G* setViewport(std::unique_ptr<G> viewport) {
        G* raw = viewport.get();
        adoptViewport(std::move(viewport));
        return raw;
    }

    double horizontalScrollPosition() const;
    double verticalScrollPosition() const;
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    /// Scrolls by the viewport layout's delta to element `index`; false when nothing moved.
    bool ensureElementIsVisible(int index);

    bool dragging() const { return m_dragging; }
    ThrowAnimation& throwAnimation() { return m_throw; }
    /// Plays the throw again from now with its (edited) key frames.
    void restartThrow();
    void stopThrow();

    std::string styleTypeName() const override { return "Scroller"; }

    static constexpr const char* TOUCH_INTERACTION_START = "touchInteractionStart";
    static constexpr const char* TOUCH_INTERACTION_END = "touchInteractionEnd";
    static constexpr double DRAG_SLOP = 5;
    static constexpr double THROW_MS = 500;
    static constexpr double SETTLE_MS = 300;
    /// How far one notch of the mouse wheel scrolls.
    static constexpr double WHEEL_STEP = 60;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    virtual void onDragStep() {}
    virtual void onThrowStarted() {}

private:
    void adoptViewport(std::unique_ptr<Group> viewport);
    void placeViewport();
    void onTouchBegin(Event& e);
    void onWheel(Event& e);
    void onTouchMove(Event& e);
    void onTouchEnd(Event& e);
    void startThrow();
    void throwStep();
    void endInteraction();
    double now() const;
    static double valueAt(const std::vector<KeyFrame>& frames, double t);

    Group* m_viewport = nullptr;
    ScopedListener m_scrollListener;
    ScopedListener m_stageMove, m_stageEnd, m_tick;
    std::optional<int> m_touchId;
    bool m_dragging = false;
    double m_startX = 0, m_startY = 0, m_startH = 0, m_startV = 0;
    struct Sample {
        double t, x, y;
    };
    std::vector<Sample> m_samples;
    ThrowAnimation m_throw;
};

} // namespace platform
