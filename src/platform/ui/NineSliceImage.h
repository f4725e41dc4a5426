#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>

namespace platform {

class Texture;

/// A picture stretched in nine parts around a centre rectangle (in the picture's pixels):
/// corners keep their size, edges stretch along one direction, the centre in both.
class NineSliceImage : public UIComponent {
public:
    NineSliceImage() = default;
    NineSliceImage(std::shared_ptr<Texture> texture, Rect centre);

    void setSource(std::shared_ptr<Texture> texture, Rect centre);
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    /// The nine source and destination rectangles for a box of width x height (empty ones
    /// left out).
    static std::vector<std::pair<Rect, Rect>> slices(const Rect& picture, const Rect& centre,
                                                     double width, double height);
    /// The picture drawn at width x height into a new picture.
    static std::shared_ptr<Texture> bake(const std::shared_ptr<Texture>& texture, Rect centre,
                                         int width, int height);

    std::string styleTypeName() const override { return "NineSliceImage"; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_centre;
};

} // namespace platform
