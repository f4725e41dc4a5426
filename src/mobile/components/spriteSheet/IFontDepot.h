#pragma once

#include <memory>
#include <string>

namespace mobile {

class SpriteSheetData;

/// A set of named shared fonts, given to bitmap texts through the `fontDepot` style (carried as
/// a std::shared_ptr<const IFontDepot> in the style's value); the `fontName` style picks one by
/// its field name in upper case ("COUNTER_60").
class IFontDepot {
public:
    virtual ~IFontDepot() = default;
    /// The font of that field name, or null.
    virtual std::shared_ptr<SpriteSheetData> fontByName(const std::string& name) const = 0;
};

} // namespace mobile
