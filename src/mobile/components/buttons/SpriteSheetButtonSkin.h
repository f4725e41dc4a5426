#pragma once

#include "mobile/components/buttons/BaseButtonSkin.h"

namespace mobile {

class SpriteSheet;
class SpriteSheetButton;

/// The skin of a SpriteSheetButton: an inner SpriteSheet showing the host's `frameDown` frame
/// while pressed and `frameUp` otherwise, from the host's atlas, which it never disposes. The
/// pressed frame is drawn at `frameDownScale`, centred, when that style is a number; leaving
/// "down" always puts the sheet back at (0, 0) at scale 1. It measures the up frame, and keeps
/// that size while pressed so a press never resizes the button.
class SpriteSheetButtonSkin : public BaseButtonSkin {
public:
    SpriteSheetButtonSkin();
    ~SpriteSheetButtonSkin() override;

    void setHostComponent(platform::SkinnableComponent* host) override;
    SpriteSheetButton* spriteSheetHost() const;

    /// The frames or the atlas changed: they are taken again at the next passes.
    void setSkinChanged();
    SpriteSheet* sheet() const { return m_sheet; }

    std::string styleTypeName() const override { return "SpriteSheetButtonSkin"; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void commitCurrentState() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::string frameForState() const;

    SpriteSheet* m_sheet = nullptr;
    bool m_skinChanged = true;
    platform::ScopedListener m_dataListener;
};

} // namespace mobile
