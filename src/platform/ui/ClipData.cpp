/*
 * Reads an atlas from XML and a clip from JSON into plain structures for playback. parseTimeline()
 * calls itself for nested clips, and resolveKeys() expands each child's sparse keys into one
 * complete placement per frame, so a player can look up a frame without replaying the keys before
 * it. Atlases come from the caller's loader, and errors leave as exceptions.
 */
#include "platform/ui/ClipData.h"

#include "platform/core/JsonInput.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace platform {

std::shared_ptr<ClipAtlas> ClipAtlas::parse(const std::string& xml,
                                            std::shared_ptr<Texture> texture, double scale) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str()))
        throw std::runtime_error("clip atlas: not well-formed XML");
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root)
        throw std::runtime_error("clip atlas: no TextureAtlas");
    auto atlas = std::make_shared<ClipAtlas>();
    atlas->texture = std::move(texture);
    atlas->scale = scale;
    for (pugi::xml_node n : root.children("SubTexture")) {
        Frame f;
        f.region = {n.attribute("x").as_double(), n.attribute("y").as_double(),
                    n.attribute("width").as_double(), n.attribute("height").as_double()};
        // A frame without trimming attributes gets its own region size as its full box, with no
        // offset. When a name occurs twice, the later entry replaces the earlier.
        f.frameX = n.attribute("frameX").as_double(0);
        f.frameY = n.attribute("frameY").as_double(0);
        f.frameWidth = n.attribute("frameWidth").as_double(f.region.width);
        f.frameHeight = n.attribute("frameHeight").as_double(f.region.height);
        atlas->frames[n.attribute("name").as_string()] = f;
    }
    return atlas;
}

namespace {

using nlohmann::json;

std::shared_ptr<ClipTimeline> parseTimeline(const json& j, const std::string& defaultAtlas,
                                            double scale, const ClipData::AtlasLoader& atlasFor);

// One running placement is changed by each key as its frame is reached and then copied into the
// slot. With 4 frames, a key at 2 setting x to 10 and a key at 3 setting y to 5, frame 1 is
// absent, frame 2 stands at (10, 0), and frames 3 and 4 at (10, 5).
void resolveKeys(const json& keys, int frames, ClipTrack& track) {
    // Names are kept in the track so placements can point at them.
    std::vector<std::pair<int, json>> sorted;
    for (const json& k : keys)
        sorted.emplace_back(k.at("frame").get<int>(), k);
    // Keys may be listed in any order. Those on the same frame keep their listed order, so the
    // later one wins.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Placements hold pointers to these strings, so the list must be complete before the first
    // pointer is taken and must not grow afterwards. A copied track would still point into the
    // original's strings.
    track.frameNames.reserve(sorted.size());
    for (auto& [f, k] : sorted)
        if (k.contains("frameName"))
            track.frameNames.push_back(k["frameName"].get<std::string>());
    track.placements.assign(std::size_t(std::max(frames, 1)), {});
    ClipPlacement p;
    size_t next = 0, name = 0;
    for (int f = 1; f <= frames; ++f) {
        // Keys numbered below 1 take effect on frame 1, and keys past the last frame are not
        // reached.
        while (next < sorted.size() && sorted[next].first <= f) {
            const json& k = sorted[next].second;
            p.present = true;
            // The names were gathered in the same sorted order, so `name` moves in step with the
            // keys that have one.
            if (k.contains("frameName"))
                p.frameName = &track.frameNames[name++];
            auto num = [&](const char* key, double& field) {
                if (k.contains(key))
                    field = k[key].get<double>();
            };
            num("x", p.x);
            num("y", p.y);
            num("scaleX", p.scaleX);
            num("scaleY", p.scaleY);
            // Read after scaleX and scaleY, so "scale" overrides both within the same key.
            if (k.contains("scale"))
                p.scaleX = p.scaleY = k["scale"].get<double>();
            num("rotation", p.rotation);
            num("alpha", p.alpha);
            if (k.contains("visible"))
                p.visible = k["visible"].get<bool>();
            ++next;
        }
        track.placements[std::size_t(f - 1)] = p;
    }
}

std::shared_ptr<ClipTimeline> parseTimeline(const json& j, const std::string& defaultAtlas,
                                            double scale, const ClipData::AtlasLoader& atlasFor) {
    auto t = std::make_shared<ClipTimeline>();
    t->frames = std::max(1, j.value("frames", 1));
    t->loop = j.value("loop", false);
    // A label outside the timeline is pulled to its nearest end: with 120 frames, 301 becomes 120.
    if (j.contains("labels"))
        for (auto& [name, frame] : j["labels"].items())
            t->labels.emplace_back(name, std::clamp(frame.get<int>(), 1, t->frames));
    // The JSON object yields labels by name, so labels sharing a frame stay in name order.
    std::stable_sort(t->labels.begin(), t->labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    if (j.contains("children")) {
        t->children.reserve(j["children"].size());
        for (const json& c : j["children"]) {
            ClipTrack& track = t->children.emplace_back();
            track.name = c.value("name", "");
            std::string atlas = c.value("atlas", defaultAtlas);
            // The child's atlas, or the inherited one, becomes the default for everything inside
            // its nested clip.
            if (c.contains("clip"))
                track.clip = parseTimeline(c["clip"], atlas, scale, atlasFor);
            else
                track.atlas = atlasFor(atlas, scale);
            // A child without keys gets placements that are all absent, so it is not present on
            // any frame.
            resolveKeys(c.value("keys", json::array()), t->frames, track);
        }
    }
    return t;
}

} // namespace

std::shared_ptr<ClipData> ClipData::parse(const std::string& text, const AtlasLoader& atlasFor) {
    json j = JsonInput::parse(text);
    if (j.is_discarded())
        throw std::invalid_argument("not JSON, or nested more deeply than a clip can be");
    auto data = std::make_shared<ClipData>();
    data->width = j.value("width", 0.0);
    data->height = j.value("height", 0.0);
    data->root = parseTimeline(j, j.value("atlas", ""), j.value("atlasScale", 1.0), atlasFor);
    return data;
}

} // namespace platform
