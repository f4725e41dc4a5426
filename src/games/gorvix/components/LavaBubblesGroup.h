#pragma once

#include "platform/display/Geometry.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/Group.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class IRandom;
}

namespace mobile {
class IScaler;
}

namespace gorvix {

class LavaBubble;

/// A layer of lava bubbles rising and bursting at random places, sizes and times inside a
/// rectangle of the 800 x 480 design canvas, without end: each bubble that ends its pass is
/// placed anew. Idle until start(); empty after dispose().
class LavaBubblesGroup : public platform::Group, public platform::IInjectable {
public:
    static constexpr std::uint32_t BUBBLES_MAX_DELAY = 4;

    /// Where and when one bubble plays, in screen units.
    struct Placement {
        double scale;
        double x, y;
        std::uint32_t startDelay;
    };
    /// The placement for the draws r, a, b (each in [0, 1)) in a rectangle already in screen
    /// units: the size grows with r, and so does the depth of the bubble's foot.
    static Placement place(double r, double a, double b, const platform::Rect& screenRect,
                           double ratioMin, double maxSymbolWidth, double maxSymbolHeight);
    /// A design rectangle in screen units: sizes rounded down, the corner up.
    static platform::Rect toScreen(const platform::Rect& design, double ratioX, double ratioY);

    LavaBubblesGroup();
    ~LavaBubblesGroup() override;
    void inject(platform::Injector& injector) override;

    /// Set before the layer's children are made.
    std::uint32_t numBubbles() const { return m_numBubbles; }
    void setNumBubbles(std::uint32_t n) { m_numBubbles = n; }
    /// Draws from this source instead of the run's (tests).
    void setRandom(platform::IRandom* random) { m_random = random; }
    void setScaler(const mobile::IScaler* scaler) { m_scaler = scaler; }

    /// Places and runs the bubbles within (x1, y1)-(x2, y2), at the next display update.
    void start(int x1, int y1, int x2, int y2);
    /// Stops, releases and removes every bubble.
    void dispose();

    const platform::Rect& rect() const { return m_rect; }
    int bubbleCount() const { return int(m_bubbles.size()); }
    LavaBubble* bubble(int i) const { return m_bubbles.at(std::size_t(i)).bubble; }

    std::string styleTypeName() const override { return "LavaBubblesGroup"; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Entry {
        LavaBubble* bubble;
        platform::ScopedListener started, ended;
    };
    void placeBubble(LavaBubble& bubble);
    platform::IRandom& random();

    const mobile::IScaler* m_scaler = nullptr;
    platform::IRandom* m_random = nullptr;
    std::unique_ptr<platform::IRandom> m_ownRandom;
    std::uint32_t m_numBubbles = 0;
    platform::Rect m_rect;
    bool m_rectInScreenUnits = false;
    bool m_startPending = false;
    std::vector<Entry> m_bubbles;
};

} // namespace gorvix
