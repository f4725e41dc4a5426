#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mobile {

/// One state of a visual map: either an animation (atlas id, its two files, looping, the
/// nominal frame size it is drawn for) or a mapping onto another state of the same map,
/// optionally mirrored.
struct VisualMapEntry {
    std::string id;
    std::string xml;
    std::string bmp;
    bool looping = false;
    unsigned w = 0;
    unsigned h = 0;
    std::string mapto;
    bool invertX = false;

    bool isMapping() const { return !mapto.empty(); }

    static VisualMapEntry anim(std::string id, std::string xml, std::string bmp, bool looping,
                               unsigned w, unsigned h) {
        VisualMapEntry e;
        e.id = std::move(id);
        e.xml = std::move(xml);
        e.bmp = std::move(bmp);
        e.looping = looping;
        e.w = w;
        e.h = h;
        return e;
    }
    static VisualMapEntry map(std::string to, bool invertX = false) {
        VisualMapEntry e;
        e.mapto = std::move(to);
        e.invertX = invertX;
        return e;
    }
};

/// What a piece shows in each of its states. Kept in declaration order: a state the map lacks
/// shows the first entry.
struct VisualMap {
    std::vector<std::pair<std::string, VisualMapEntry>> animations;

    const VisualMapEntry* find(const std::string& state) const {
        for (const auto& [name, entry] : animations)
            if (name == state)
                return &entry;
        return nullptr;
    }
};

} // namespace mobile
