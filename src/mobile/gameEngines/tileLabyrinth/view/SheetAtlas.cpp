/*
 * Builds an atlas by parsing SubTexture elements into shared frame records, reachable both in file
 * order and by name. load() reads the files and passes the text to fromXml(), which passes it to
 * parse(). Text that cannot be parsed still yields an atlas, only without frames, and dispose()
 * drops the picture but keeps the records.
 */
#include "mobile/gameEngines/tileLabyrinth/view/SheetAtlas.h"

#include "platform/core/Log.h"
#include "platform/display/Texture.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace mobile {

std::shared_ptr<SheetAtlas> SheetAtlas::load(const std::filesystem::path& picture,
                                             const std::filesystem::path& xml, bool disposable) {
    std::ifstream in(xml, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    else
        platform::Log::warning("maze atlas " + xml.string() + " cannot be read");
    // An unreadable XML file leaves the text empty, which parse() accepts without a second
    // warning.
    return fromXml(platform::Texture::load(picture), text.str(), disposable);
}

std::shared_ptr<SheetAtlas> SheetAtlas::fromXml(std::shared_ptr<platform::Texture> picture,
                                                const std::string& xmlText, bool disposable) {
    auto atlas = std::make_shared<SheetAtlas>();
    atlas->m_bitmap = std::move(picture);
    atlas->m_disposable = disposable;
    atlas->parse(xmlText);
    return atlas;
}

void SheetAtlas::parse(const std::string& xmlText) {
    if (xmlText.empty())
        return;
    pugi::xml_document doc;
    if (!doc.load_string(xmlText.c_str())) {
        platform::Log::warning("maze atlas XML is not well-formed");
        return;
    }
    for (pugi::xml_node sub : doc.document_element().children("SubTexture")) {
        SheetFrame f;
        f.texture = {sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                     sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        // An entry without frame attributes counts as untrimmed: offset 0 and the size of its
        // texture rectangle.
        f.frame = {sub.attribute("frameX").as_double(0), sub.attribute("frameY").as_double(0),
                   sub.attribute("frameWidth").as_double(f.texture.width),
                   sub.attribute("frameHeight").as_double(f.texture.height)};
        // Only the directly preceding record is compared: entries A, A, B, A give three records,
        // the last A being a new one.
        FramePtr record = (!m_frames.empty() && *m_frames.back() == f)
                              ? m_frames.back()
                              : std::make_shared<const SheetFrame>(f);
        m_frames.push_back(record);
        // The name is stored even when the record is shared, so differently named twins lead to
        // the same frame.
        m_byName[sub.attribute("name").as_string()] = record;
    }
}

const SheetFrame* SheetAtlas::frameByName(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.get();
}

void SheetAtlas::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_bitmap)
        m_bitmap->dispose();
    m_bitmap.reset();
}

} // namespace mobile
