#pragma once

#include "platform/ui/Button.h"

#include <functional>
#include <memory>

namespace mobile {

class SpriteSheetData;

/// A button drawn from two named frames of an atlas (`frameUp`, `frameDown` styles) by a
/// SpriteSheetButtonSkin; it shows no label. The atlas comes from code (`data`, often one shared
/// by a whole menu) or from the `sheetData` style, a factory carried in the style as a
/// SpriteSheetButton::SheetDataFactory. With `disposeOnRemove` on (off by default), leaving the
/// stage disposes a disposable atlas.
class SpriteSheetButton : public platform::Button {
public:
    using SheetDataFactory = std::function<std::shared_ptr<SpriteSheetData>()>;
    static constexpr const char* DATA_CHANGE = "dataChange";

    SpriteSheetButton();
    ~SpriteSheetButton() override;

    const std::shared_ptr<SpriteSheetData>& data() const { return m_data; }
    void setData(std::shared_ptr<SpriteSheetData> data);
    bool disposeOnRemove() const { return m_disposeOnRemove; }
    void setDisposeOnRemove(bool d) { m_disposeOnRemove = d; }

    std::string styleTypeName() const override { return "SpriteSheetButton"; }

protected:
    void createChildren() override;
    void styleChanged(const std::string& key) override;
    void updateDisplayList(double width, double height) override;

private:
    void takeSheetDataStyle();
    void markSkinDirty();

    std::shared_ptr<SpriteSheetData> m_data;
    bool m_disposeOnRemove = false;
    bool m_skinDirty = false;
};

} // namespace mobile
