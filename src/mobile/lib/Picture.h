#pragma once

#include "platform/display/Bitmap.h"
#include "platform/ui/StyleValue.h"

#include <string>

namespace mobile {

/// One instance of a picture class: a bitmap that finds its picture by name through the UI
/// context of the stage it comes on, at its natural size (pixels divided by the picture's
/// density). Off the stage it is empty. Pictures of one class share their texture.
class Picture : public platform::Bitmap {
public:
    explicit Picture(std::string pictureName);

    const std::string& pictureName() const { return m_pictureName; }
    /// Pixels per layout unit of the picture found; 1 before it is found.
    double density() const { return m_density; }

    /// The picture class of that name: each call of its factory makes a new Picture.
    static platform::ClassFactory pictureClass(const std::string& pictureName);

private:
    void resolve();

    std::string m_pictureName;
    double m_density = 1;
};

} // namespace mobile
