#pragma once

#include "platform/ui/SkinnableContainer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mobile {
class BitmapText;
class SpriteSheet;
} // namespace mobile

namespace gorvix {

/// The badge of stars earned over stars possible ("12/45") with the compass symbol before it,
/// in a row on the `TotalScoreSkin` background. The screens feed it the pair the game data
/// counts.
class TotalScoreDisplay : public platform::SkinnableContainer {
public:
    static constexpr double COMPASS_SCALE = 0.38;
    static constexpr double FONT_SIZE = 22;
    static constexpr double DEFAULT_GAP = 6;
    static constexpr double PADDING = 5;
    static constexpr const char* VALUE_CHANGE = "valueChange";
    /// Where the compass symbol comes from.
    static constexpr const char* COMPASS_ATLAS = "atlases/ui/hud";
    static constexpr const char* COMPASS_FRAME = "compass";

    TotalScoreDisplay();
    ~TotalScoreDisplay() override;

    const std::vector<std::uint32_t>& value() const { return m_value; }
    void setValue(std::vector<std::uint32_t> value);
    /// The elements in decimal joined with "/".
    static std::string textOf(const std::vector<std::uint32_t>& value);

    mobile::SpriteSheet* compass() const { return m_compass; }
    mobile::BitmapText* bitmapText() const { return m_bitmapText; }

    std::string styleTypeName() const override { return "TotalScoreDisplay"; }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    std::vector<std::uint32_t> m_value;
    mobile::SpriteSheet* m_compass = nullptr;
    mobile::BitmapText* m_bitmapText = nullptr;
    bool m_compassTried = false;
};

} // namespace gorvix
