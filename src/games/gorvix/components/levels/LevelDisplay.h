#pragma once

#include "games/gorvix/utils/supportClasses/LevelInnerData.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/Group.h"

#include <string>

namespace platform {
class Image;
}

namespace mobile {
class BitmapText;
}

namespace gorvix {

class BitmapMilestone;
class ILevel;

/// One level tile of the level-select screen: a stone slab with its shadow and, for a level
/// that can be played, the number plate, the number and the row of best stars; a locked level
/// shows a lock instead. "even" tiles are the mirror image of "odd" ones. Its children take no
/// hits, so a tap anywhere on the tile targets the tile.
class LevelDisplay : public platform::Group, public platform::IItemRenderer {
public:
    static constexpr const char* LABEL_CHANGE = "labelChange";
    static constexpr const char* DATA_CHANGE = "dataChange";

    LevelDisplay();
    ~LevelDisplay() override;

    /// Takes a LevelInnerData (anything else is ignored).
    void setData(const std::any& data) override;
    void setData(const LevelInnerData& data);

    ILevel* level() const { return m_level; }
    std::uint32_t index() const { return m_index; }
    const std::string& label() const { return m_label; }
    void setLabel(std::string label);
    /// "odd" or "even".
    const std::string& tileState() const { return m_state; }
    void setTileState(const std::string& state);

    // The parts, for tests; the plate, number and stars exist only on unlocked tiles, the
    // lock only on locked ones.
    platform::Image* shadow() const { return m_shadow; }
    platform::Image* background() const { return m_background; }
    platform::Image* plate() const { return m_plate; }
    mobile::BitmapText* number() const { return m_number; }
    BitmapMilestone* stars() const { return m_stars; }
    platform::Image* lock() const { return m_lock; }

    std::string styleTypeName() const override { return "LevelDisplay"; }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void build();
    void place();

    ILevel* m_level = nullptr;
    std::uint32_t m_index = 0;
    std::string m_label;
    std::string m_state;
    bool m_stateChanged = false;
    platform::Image* m_shadow = nullptr;
    platform::Image* m_background = nullptr;
    platform::Image* m_plate = nullptr;
    mobile::BitmapText* m_number = nullptr;
    BitmapMilestone* m_stars = nullptr;
    platform::Image* m_lock = nullptr;
};

} // namespace gorvix
