#pragma once

#include "games/gorvix/utils/supportClasses/GroupInnerData.h"
#include "platform/ui/DataGroup.h"

#include <optional>

namespace gorvix {

/// One page of the level-select strip: the tiles of one group in rows of five, drawn at the
/// page's scale.
class LevelsGroupRenderer : public platform::DataGroup, public platform::IItemRenderer {
public:
    LevelsGroupRenderer();

    /// Takes a GroupInnerData; anything else shows no tiles. The record shown already changes
    /// nothing.
    void setData(const std::any& data) override;
    const std::optional<GroupInnerData>& data() const { return m_data; }

    std::string styleTypeName() const override { return "LevelsGroupRenderer"; }

private:
    std::optional<GroupInnerData> m_data;
};

} // namespace gorvix
