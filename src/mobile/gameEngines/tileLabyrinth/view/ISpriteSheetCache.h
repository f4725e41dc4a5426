#pragma once

#include <memory>
#include <string>

namespace mobile {

class SheetAtlas;

/// Atlases shared by id for the length of a play, so every visual of a kind uses one decoded
/// picture.
class ISpriteSheetCache {
public:
    virtual ~ISpriteSheetCache() = default;
    /// The cached atlas of that id (the files are then not looked at), or a new one from the two
    /// files, kept under the id. Without an id the atlas is not kept and is disposable.
    virtual std::shared_ptr<SheetAtlas> createSpriteSheetData(const std::string& xml,
                                                              const std::string& picture,
                                                              const std::string& id) = 0;
    virtual std::shared_ptr<SheetAtlas> getSpriteSheetData(const std::string& id) const = 0;
    /// Disposes every cached atlas and starts empty.
    virtual void clearCache() = 0;
};

} // namespace mobile
