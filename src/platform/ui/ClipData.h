#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Texture;

/// The frames of a clip's atlas (Starling-style XML: SubTexture name, x, y, width, height and,
/// for trimmed frames, frameX, frameY, frameWidth, frameHeight) over one picture; `scale` turns
/// atlas pixels into layout units.
struct ClipAtlas {
    struct Frame {
        Rect region;
        double frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    };
    std::shared_ptr<Texture> texture;
    std::map<std::string, Frame> frames;
    double scale = 1;

    /// Reads the XML; throws std::runtime_error when it is not an atlas.
    static std::shared_ptr<ClipAtlas> parse(const std::string& xml,
                                            std::shared_ptr<Texture> texture, double scale);
};

struct ClipTimeline;

/// Where a child stands on one frame of its parent's timeline.
struct ClipPlacement {
    bool present = false;
    bool visible = true;
    const std::string* frameName = nullptr;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

/// A child of a timeline: an atlas frame or a nested clip, keyed per frame.
struct ClipTrack {
    std::string name;
    std::shared_ptr<const ClipAtlas> atlas;
    std::shared_ptr<const ClipTimeline> clip;
    /// Index f - 1 gives frame f.
    std::vector<ClipPlacement> placements;
    std::vector<std::string> frameNames;
};

struct ClipTimeline {
    int frames = 1;
    bool loop = false;
    /// By frame.
    std::vector<std::pair<std::string, int>> labels;
    std::vector<ClipTrack> children;
};

/// An authored clip: a JSON timeline of numbered frames from 1, played one clip frame per
/// display frame, over atlas frames.
///
///   { "width": 800, "height": 480,          // the clip's own size in layout units
///     "atlas": "clips/Name",                // default atlas: clips/Name.xml + clips/Name.png
///     "atlasScale": 0.5,                    // layout units per atlas pixel
///     "frames": 120, "loop": false,         // loop: back to 1 after the last, else stop there
///     "labels": { "intro": 1, "maze": 301 },
///     "children": [                         // in drawing order, each a named child
///       { "name": "bee", "atlas": "clips/Name",
///         "keys": [ { "frame": 1, "frameName": "bee_0", "x": 860, "y": 150, "scaleX": 1,
///                     "scaleY": 1, "rotation": 0, "alpha": 1, "visible": true },
///                   { "frame": 2, "frameName": "bee_1", "x": 852 } ] },
///       { "name": "c_1", "clip": { "frames": 4, "loop": false, "labels": {...},
///                                  "children": [...] },
///         "keys": [ { "frame": 1, "x": 400, "y": 220 } ] } ] }
///
/// Keys are step keys: a key sets the values it names from its frame on, the others keep theirs.
/// A child is absent (hidden) before its first key. x and y place the centre of an atlas
/// frame's untrimmed box, or the origin of a nested clip. Frame scripts are attached by code.
struct ClipData {
    double width = 0, height = 0;
    std::shared_ptr<const ClipTimeline> root;

    using AtlasLoader =
        std::function<std::shared_ptr<const ClipAtlas>(const std::string& path, double scale)>;
    /// Throws (nlohmann::json or std::runtime_error) on a malformed clip.
    static std::shared_ptr<ClipData> parse(const std::string& json, const AtlasLoader& atlasFor);
};

} // namespace platform
