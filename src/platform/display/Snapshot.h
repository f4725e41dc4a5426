#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class DisplayObject;
class Stage;
class Texture;

/// Pictures of what is on screen, drawn with a software renderer so they work headless.
struct Snapshot {
    /// The whole stage at its logical size, over its background colour.
    static std::shared_ptr<Texture> ofStage(const Stage& stage);
    /// A node alone, in its own coordinates, cropped to its bounds (transparent around it).
    static std::shared_ptr<Texture> ofNode(const DisplayObject& node);
    /// ofStage written as a PNG; false when it could not be written.
    static bool stageToPNG(const Stage& stage, const std::filesystem::path& file);
};

} // namespace platform
