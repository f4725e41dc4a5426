#pragma once

#include "platform/ui/ClipData.h"
#include "platform/ui/UIComponent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {

class MovieClip;
class Scheduler;
class TextureCache;

/// Makes authored clips by name: "Name" is read from clips/Name.json under the assets folder
/// (the texture cache's root), its atlases from <atlas>.xml and <atlas>.png. Clip data and
/// atlases are read once and shared by every instance.
class ClipLibrary {
public:
    ClipLibrary(Scheduler& scheduler, TextureCache& textures);

    /// Null (logged) when the clip is missing or malformed.
    std::unique_ptr<MovieClip> create(const std::string& name);
    std::shared_ptr<const ClipData> data(const std::string& name);
    /// A clip from data already parsed.
    std::unique_ptr<MovieClip> instantiate(const ClipData& data) const;

private:
    std::shared_ptr<const ClipAtlas> atlas(const std::string& path, double scale);

    Scheduler& m_scheduler;
    TextureCache& m_textures;
    std::map<std::string, std::shared_ptr<const ClipData>> m_clips;
    std::map<std::string, std::shared_ptr<const ClipAtlas>> m_atlases;
};

/// Puts a clip into layout: a component of the clip's own size (times the clip's scale) that
/// holds it.
class ClipWrapper : public UIComponent {
public:
    explicit ClipWrapper(std::unique_ptr<MovieClip> clip);
    MovieClip* clip() const { return m_clip; }

protected:
    void measure() override;

private:
    MovieClip* m_clip;
};

} // namespace platform
