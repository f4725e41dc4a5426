/*
 * Reads an atlas description into frame records and holds them beside the picture they cut up.
 * Text and ready documents meet in rebuildFrames, which fills a play-order list and a name index
 * from the same records, swaps both in together and then announces the change. Loading from disk
 * checks the description first, fetches the picture from the cache and builds the atlas through
 * the ordinary constructor. Disposing drops the bitmap handle while the records remain.
 */
#include "mobile/components/spriteSheet/SpriteSheetData.h"

#include "platform/core/Event.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mobile {

namespace {
/// Parses with pugixml's defaults: standard and numeric character references only; a DOCTYPE is
/// skipped and no entity, external or internal, is ever expanded.
SpriteSheetData::Document parse(std::string_view xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so the text may go away once this returns.
    pugi::xml_parse_result result = doc->load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!result)
        throw std::runtime_error(std::string("atlas XML: ") + result.description() + " at offset " +
                                 std::to_string(result.offset));
    return doc;
}

double attr(const pugi::xml_node& node, const char* name, double fallback) {
    pugi::xml_attribute a = node.attribute(name);
    // The fallback serves only a missing attribute. Values are read as whole numbers: "12.7" gives
    // 12, and text that isn't a number gives 0.
    return a ? a.as_int() : fallback;
}
} // namespace

SpriteSheetData::SpriteSheetData(Picture source, std::string_view atlasXml, bool disposableData)
    : m_disposableData(disposableData) {
    if (source)
        setSource(std::move(source));
    if (!atlasXml.empty())
        setAtlas(atlasXml);
}

SpriteSheetData::SpriteSheetData(Picture source, Document atlas, bool disposableData)
    : m_disposableData(disposableData) {
    if (source)
        setSource(std::move(source));
    if (atlas)
        setAtlas(std::move(atlas));
}

SpriteSheetData::~SpriteSheetData() = default;

SpriteSheetData::Files SpriteSheetData::readFiles(platform::TextureCache& textures,
                                                  const std::filesystem::path& stem) {
    std::filesystem::path png = stem, xml = stem;
    // Appending keeps dots in the stem: "menu.v2" becomes "menu.v2.png", where replace_extension
    // would give "menu.png".
    png += ".png";
    xml += ".xml";
    const std::filesystem::path file = textures.root() / xml;
    // Binary mode leaves line ends alone, so the offset in a parse error fits the file's bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("atlas XML cannot be read: " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Checked here, where the file is known, so that a damaged description is reported by name.
    try {
        parse(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    return {textures.get(png), text.str()};
}

std::shared_ptr<SpriteSheetData> SpriteSheetData::load(platform::TextureCache& textures,
                                                       const std::filesystem::path& stem,
                                                       bool disposableData) {
    Files files = readFiles(textures, stem);
    return std::make_shared<SpriteSheetData>(files.picture, files.xml, disposableData);
}

void SpriteSheetData::setSource(Picture source) {
    if (source == m_source)
        return;
    m_source = std::move(source);
    m_bitmapData = m_source;
    dispatchEvent(platform::Event(SOURCE_CHANGE));
}

void SpriteSheetData::setAtlas(std::string_view xml) {
    rebuildFrames(parse(xml));
}

void SpriteSheetData::setAtlas(Document document) {
    // Compared by pointer: an equal description in another document still rebuilds and announces.
    if (document == m_atlas)
        return;
    rebuildFrames(std::move(document));
}

void SpriteSheetData::rebuildFrames(Document document) {
    // Built in locals, so an exception half-way leaves the old frames and index whole. A null
    // document ends with both empty.
    std::vector<Frame> frames;
    std::map<std::string, Frame, std::less<>> byName;
    if (document) {
        for (pugi::xml_node node : document->document_element().children("SubTexture")) {
            platform::Rect texture{attr(node, "x", 0), attr(node, "y", 0), attr(node, "width", 0),
                                   attr(node, "height", 0)};
            // An entry of 64 by 32 without frame attributes gets the frame 0, 0, 64, 32; with
            // frameWidth 80 the frame is 80 wide and the texture stays 64.
            platform::Rect frame{attr(node, "frameX", 0), attr(node, "frameY", 0),
                                 attr(node, "frameWidth", texture.width),
                                 attr(node, "frameHeight", texture.height)};
            SheetFrameData candidate(texture, frame);
            // A held frame is written as the same entry again; sharing the record lets an
            // animation see that nothing changed and skip the redraw.
            Frame record = !frames.empty() && candidate.equals(frames.back().get())
                               ? frames.back()
                               : std::make_shared<const SheetFrameData>(candidate);
            // Only neighbours are compared: entries in the order A, A, B, A make four frames but
            // three records.
            frames.push_back(record);
            byName[node.attribute("name").as_string()] = record;
        }
    }
    m_atlas = std::move(document);
    m_frames = std::move(frames);
    m_byName = std::move(byName);
    dispatchEvent(platform::Event(ATLAS_CHANGE));
}

SpriteSheetData::Frame SpriteSheetData::frameByName(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

std::vector<pugi::xml_node> SpriteSheetData::layoutChildren() const {
    std::vector<pugi::xml_node> nodes;
    // The nodes are handles into the document, usable only while someone keeps it alive; a later
    // setAtlas may free it.
    if (m_atlas)
        for (pugi::xml_node node : m_atlas->document_element().children("SubTexture"))
            nodes.push_back(node);
    return nodes;
}

void SpriteSheetData::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    m_bitmapData.reset();
}

} // namespace mobile
