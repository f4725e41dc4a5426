#pragma once

#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "platform/display/ColorTransform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Texture;
}

namespace gorvix {

/// The game screen's countdown, written ":7", which turns red in its last seconds. The red is
/// put into the font atlas itself (one pass when the alert starts, one copy back when it ends,
/// nothing per tick), so every text drawn from that atlas shows red meanwhile: the countdown
/// wears a font of its own.
class BitmapCounter : public mobile::BitmapNumericText {
public:
    static constexpr const char* ALERT_UNDER_CHANGE = "alertUnderChange";

    ~BitmapCounter() override;

    /// Values from 1 up to this one show red; 0 or below: never red. Read at the next redraw.
    std::int32_t alertUnder() const { return m_alertUnder; }
    void setAlertUnder(std::int32_t alertUnder);

    bool alert() const { return m_saved.has_value(); }
    /// Writes the saved atlas pixels back and ends the alert; nothing while there is none.
    void resetBitmapData();

    static platform::ColorTransform alertColorTransform();

    std::string styleTypeName() const override { return "BitmapCounter"; }

protected:
    std::string textFromValue(std::int32_t value) const override;
    void renderText() override;

private:
    void startAlert();

    std::int32_t m_alertUnder = 0;
    std::optional<std::vector<std::uint32_t>> m_saved;
    std::shared_ptr<platform::Texture> m_tinted;
};

} // namespace gorvix
