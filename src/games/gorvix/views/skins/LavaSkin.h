#pragma once

#include "games/gorvix/views/skins/IActiveSkin.h"
#include "games/gorvix/views/skins/LayeredSkin.h"

namespace gorvix {

class LavaBubblesGroup;

/// A view skin on the lava background with one layer of bubbles rising over it and beneath the
/// content; the bubbles run only while the view is shown.
class LavaSkin : public LayeredSkin, public IActiveSkin {
public:
    static constexpr std::uint32_t NUM_BUBBLES = 14;

    LavaSkin();

    /// Starts the bubbles in the lower part of the screen.
    void activate() override;
    /// Releases the bubbles for good.
    void deactivate() override;

    LavaBubblesGroup* lavaBubles() const { return m_bubbles; }

private:
    LavaBubblesGroup* m_bubbles;
};

} // namespace gorvix
