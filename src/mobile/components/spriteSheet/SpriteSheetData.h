#pragma once

#include "mobile/components/spriteSheet/SheetFrameData.h"
#include "platform/core/EventDispatcher.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Texture;
class TextureCache;
} // namespace platform

namespace mobile {

/// A texture atlas: one picture holding many frames and the XML list that names them
/// (`SubTexture` elements below the root, in play order). Shared by reference between every
/// component that draws it; `disposableData` says whether a component that is done with it may
/// dispose it. The picture itself is decoded once and shared (several atlases may hold the same
/// one): disposing an atlas lets go of its handle and never frees pixels another holder shows.
class SpriteSheetData : public platform::EventDispatcher {
public:
    using Picture = std::shared_ptr<platform::Texture>;
    using Document = std::shared_ptr<const pugi::xml_document>;
    using Frame = std::shared_ptr<const SheetFrameData>;

    static constexpr const char* SOURCE_CHANGE = "sourceChange";
    static constexpr const char* ATLAS_CHANGE = "atlasChange";

    explicit SpriteSheetData(Picture source = nullptr, std::string_view atlasXml = {},
                             bool disposableData = true);
    SpriteSheetData(Picture source, Document atlas, bool disposableData = true);
    ~SpriteSheetData() override;

    /// The pair `<stem>.png` and `<stem>.xml` below the cache's root; the picture comes from
    /// the cache, so it is decoded once however many atlases use it. Throws std::runtime_error
    /// when the XML cannot be read or parsed; a picture that cannot be decoded leaves the atlas
    /// without one (logged by the cache).
    static std::shared_ptr<SpriteSheetData> load(platform::TextureCache& textures,
                                                 const std::filesystem::path& stem,
                                                 bool disposableData = true);
    /// The picture and XML text of such a pair, for loaders of atlas subclasses.
    struct Files {
        Picture picture;
        std::string xml;
    };
    /// Throws, naming the file, when the description cannot be read or is not well-formed XML.
    static Files readFiles(platform::TextureCache& textures, const std::filesystem::path& stem);

    const Picture& source() const { return m_source; }
    /// A different picture becomes the bitmap (none: the bitmap goes); announces
    /// "sourceChange".
    void setSource(Picture source);

    const Document& atlas() const { return m_atlas; }
    /// XML text is always parsed anew. Not well-formed XML throws std::runtime_error with the
    /// parser's message and leaves the previous document, frames and index as they were.
    void setAtlas(std::string_view xml);
    /// A parsed document other than the current one rebuilds the frames.
    void setAtlas(Document document);
    bool hasAtlas() const { return m_atlas != nullptr; }

    /// One record per `SubTexture`, in document order; an entry equal to the one before it is
    /// the same record. Empty until an atlas is set.
    const std::vector<Frame>& frames() const { return m_frames; }
    std::size_t totalFrames() const { return m_frames.size(); }
    /// The record of that name (the later one when a name repeats), or null.
    Frame frameByName(const std::string& name) const;
    /// The raw `SubTexture` elements, for components that size themselves from the attributes.
    std::vector<pugi::xml_node> layoutChildren() const;

    /// The decoded picture; null before a source is set and after dispose().
    const Picture& bitmapData() const { return m_bitmapData; }

    /// The first call lets go of the bitmap; later calls do nothing. The frames stay.
    virtual void dispose();
    bool disposed() const { return m_disposed; }

    bool disposableData() const { return m_disposableData; }
    void setDisposableData(bool disposable) { m_disposableData = disposable; }

private:
    void rebuildFrames(Document document);

    Picture m_source;
    Picture m_bitmapData;
    Document m_atlas;
    std::vector<Frame> m_frames;
    std::map<std::string, Frame, std::less<>> m_byName;
    bool m_disposableData;
    bool m_disposed = false;
};

} // namespace mobile
