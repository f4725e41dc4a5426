#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform {

class Scheduler;

/// The root of the display tree: the app's logical screen of a fixed size. Pointer and key
/// input enter here (the app loop translates SDL events into these calls; tests call them
/// directly): each is routed to the object under the point or to the focus, and bubbles.
/// "enterFrame" is sent on the stage once per display frame by the app loop.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 960, int height = 576);
    ~Stage() override;

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    void setStageSize(int width, int height);
    /// 0xRRGGBB, drawn behind everything.
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t rgb) { m_color = rgb; }

    /// Keys go to the focus (else the stage). Cleared when the object dies.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object);

    /// Key events come here first, before the focus and the objects it bubbles through (the
    /// capture phase of keys): a listener that stops propagation keeps the key from all of
    /// them; preventDefault() here cancels the key's default action as anywhere else.
    EventDispatcher& keyCapture() { return m_keyCapture; }

    /// The loop's scheduler, for objects that need call-later or delays; may be null.
    Scheduler* scheduler() const { return m_scheduler; }
    void setScheduler(Scheduler* scheduler) { m_scheduler = scheduler; }

    /// Bubbling events that reach the stage go on to this dispatcher (the app's shared one).
    void setBubbleTarget(EventDispatcher* target) { m_bubbleTarget = target; }

    Rect localBounds() const override;

    // Input entry points, stage coordinates. `primary` pointers also send mouse events.
    void touchBegin(int touchPointID, double x, double y, bool primary = true);
    void touchMove(int touchPointID, double x, double y, bool primary = true);
    void touchEnd(int touchPointID, double x, double y, bool primary = true);
    /// The mouse moving with no button held.
    void mouseHover(double x, double y);
    /// What the mouse pointer rests over now; null when it is over nothing or gone.
    DisplayObject* hoverTarget() const { return m_mouseHover.get(); }
    /// The wheel turned `delta` notches with the pointer at (x, y).
    void mouseWheel(double x, double y, double delta);
    /// Returns false when a listener prevented the key's default action.
    bool keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, bool repeat = false);
    bool keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0);
    /// Typed text, sent to the focus (else the stage).
    void textInput(const std::string& text);
    /// Ends every touch in progress where it last was, without taps or clicks (the app went to
    /// the background mid-gesture).
    void cancelTouches();

    /// Sent on the stage before any pointer press or key press is routed, so a listener sees
    /// every one of them whatever later handlers do.
    static constexpr const char* INPUT_ACTIVITY = "inputActivity";

protected:
    EventDispatcher* bubbleParent() const override { return m_bubbleTarget; }
    HitResult findHit(Point local) override;

private:
    struct Ref {
        DisplayObject* object = nullptr;
        std::weak_ptr<const bool> life;
        DisplayObject* get() const;
    };
    struct Pointer {
        Ref down;  ///< where the press began
        Ref hover; ///< the object under the point now
        Point last;
    };
    DisplayObject* targetAt(double x, double y);
    /// Sends roll-out/roll-over to the objects left and entered between two targets.
    void rollBetween(DisplayObject* from, DisplayObject* to, int touchPointID, bool mouse,
                     Point at);
    void endTouch(int touchPointID, Point at, bool primary, bool mayTap);
    void hoverTo(Ref& hover, const Ref& target, int touchPointID, bool mouse, Point at);
    void sendPointer(const char* touchType, const char* mouseType, const Ref& target,
                     int touchPointID, Point at, bool primary, bool buttonDown);
    void sendTouch(const char* type, DisplayObject* target, int id, Point at, bool primary);
    void sendMouse(const char* type, DisplayObject* target, Point at, bool buttonDown);
    bool sendKey(const char* type, std::uint32_t keyCode, std::uint32_t charCode, bool repeat);

    int m_width;
    int m_height;
    std::uint32_t m_color = 0;
    Ref m_focus;
    EventDispatcher m_keyCapture;
    Scheduler* m_scheduler = nullptr;
    EventDispatcher* m_bubbleTarget = nullptr;
    std::map<int, Pointer> m_pointers;
    Ref m_mouseHover;
};

} // namespace platform
