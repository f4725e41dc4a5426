/*
 * Loads clips and their atlases on demand and keeps them in two maps, so instances share the
 * parsed data. create() goes through data(), which hands atlas() to the parser as its loader, and
 * then builds a MovieClip on the shared timeline. Failures are logged and end in a null result.
 */
#include "platform/ui/ClipLibrary.h"

#include "platform/core/Log.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/MovieClip.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

ClipLibrary::ClipLibrary(Scheduler& scheduler, TextureCache& textures)
    : m_scheduler(scheduler), m_textures(textures) {}

std::shared_ptr<const ClipAtlas> ClipLibrary::atlas(const std::string& path, double scale) {
    std::string key = path + "@" + std::to_string(scale);
    if (auto it = m_atlases.find(key); it != m_atlases.end())
        return it->second;
    std::shared_ptr<const ClipAtlas> made;
    if (auto xml = readFile(m_textures.root() / (path + ".xml")))
        made = ClipAtlas::parse(*xml, m_textures.get(path + ".png"), scale);
    else
        Log::warning("clips: no atlas " + path);
    // A missing atlas is remembered as null, so its file is looked for and the warning logged only
    // once per key.
    m_atlases[key] = made;
    return made;
}

std::shared_ptr<const ClipData> ClipLibrary::data(const std::string& name) {
    if (auto it = m_clips.find(name); it != m_clips.end())
        return it->second;
    auto text = readFile(m_textures.root() / "clips" / (name + ".json"));
    if (!text) {
        Log::warning("clips: no clip " + name);
        return nullptr;
    }
    // The loader runs inside the parse, so a malformed atlas fails the whole clip here, while a
    // missing one only leaves its tracks with a null atlas. Failed clips are not stored, and the
    // next request reads the file again.
    try {
        auto parsed = ClipData::parse(
            *text, [this](const std::string& path, double scale) { return atlas(path, scale); });
        m_clips[name] = parsed;
        return parsed;
    } catch (const std::exception& e) {
        Log::warning("clips: " + name + " cannot be read: " + e.what());
        return nullptr;
    }
}

std::unique_ptr<MovieClip> ClipLibrary::instantiate(const ClipData& data) const {
    auto clip = std::make_unique<MovieClip>(data.root, m_scheduler);
    clip->declaredWidth = data.width;
    clip->declaredHeight = data.height;
    return clip;
}

std::unique_ptr<MovieClip> ClipLibrary::create(const std::string& name) {
    auto d = data(name);
    if (!d)
        return nullptr;
    auto clip = instantiate(*d);
    clip->setName(name);
    return clip;
}

// The display list owns the clip and m_clip only points to it. The clip must not be null, as
// measure() uses it unchecked.
ClipWrapper::ClipWrapper(std::unique_ptr<MovieClip> clip) : m_clip(addChild(std::move(clip))) {}

void ClipWrapper::measure() {
    // A mirrored clip has a negative scale but still takes up room: a width of 800 at scaleX -0.5
    // measures 400.
    setMeasuredSize(m_clip->declaredWidth * std::abs(m_clip->scaleX()),
                    m_clip->declaredHeight * std::abs(m_clip->scaleY()));
}

} // namespace platform
