#pragma once

#include "platform/display/Geometry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Texture;
}

namespace mobile {

/// One frame of a maze atlas: where its pixels lie in the picture (`texture`) and its trim box
/// (`frame`: offset of the untrimmed frame, 0 or negative, and the untrimmed size).
struct SheetFrame {
    platform::Rect texture;
    platform::Rect frame;
    bool operator==(const SheetFrame&) const = default;
};

/// A maze atlas: a picture and its ordered frame list read from the SubTexture elements of an
/// atlas XML. A run of identical consecutive entries shares one record, so a player that
/// redraws only when the record changes holds such frames for free. The maze's own reader until
/// the component kit's atlas class takes its place.
class SheetAtlas {
public:
    using FramePtr = std::shared_ptr<const SheetFrame>;

    /// Reads both files; an unreadable picture leaves the atlas without one, an unreadable or
    /// malformed XML without frames (each logged).
    static std::shared_ptr<SheetAtlas> load(const std::filesystem::path& picture,
                                            const std::filesystem::path& xml, bool disposable);
    /// From XML text and a picture already in memory (tests, tinted copies).
    static std::shared_ptr<SheetAtlas> fromXml(std::shared_ptr<platform::Texture> picture,
                                               const std::string& xmlText, bool disposable);

    const std::vector<FramePtr>& frames() const { return m_frames; }
    std::size_t totalFrames() const { return m_frames.size(); }
    /// The later entry of a name used twice; null for a name the atlas lacks.
    const SheetFrame* frameByName(const std::string& name) const;
    /// Null once disposed or when the picture could not be read.
    const std::shared_ptr<platform::Texture>& bitmapData() const { return m_bitmap; }
    bool disposableData() const { return m_disposable; }
    /// Lets go of the picture (for every holder); the frame list stays. Repeated calls do nothing.
    void dispose();
    bool disposed() const { return m_disposed; }

private:
    void parse(const std::string& xmlText);

    std::shared_ptr<platform::Texture> m_bitmap;
    std::vector<FramePtr> m_frames;
    std::map<std::string, FramePtr, std::less<>> m_byName;
    bool m_disposable = true;
    bool m_disposed = false;
};

} // namespace mobile
