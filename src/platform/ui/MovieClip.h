#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ClipData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scheduler;

/// One atlas frame of a clip, centred on its origin. Not interactive: a press on it targets the
/// clip that holds it.
class ClipFrame : public DisplayObject {
public:
    explicit ClipFrame(std::shared_ptr<const ClipAtlas> atlas) : m_atlas(std::move(atlas)) {}
    /// An unknown name shows nothing.
    void setFrame(const std::string* name);
    const std::string& frameName() const { return m_name; }

    Rect localBounds() const override;
    bool isInteractive() const override { return false; }
    void draw(Renderer& renderer) const override;

private:
    std::shared_ptr<const ClipAtlas> m_atlas;
    const ClipAtlas::Frame* m_frame = nullptr;
    std::string m_name;
};

/// A playing authored clip: its named children (atlas frames and nested clips, which play on
/// their own timelines) are placed as the timeline says for the current frame. It moves one
/// frame per display frame while playing (the frame ticker's "enterFrame"); a clip that does not
/// loop stops on its last frame. Frame scripts run whenever the playhead enters their frame,
/// by playing or by a jump (a jump to the frame already shown runs it again); the last-frame
/// callback runs when playing reaches the last frame.
class MovieClip : public Sprite {
public:
    MovieClip(std::shared_ptr<const ClipTimeline> timeline, Scheduler& scheduler);
    ~MovieClip() override;

    int totalFrames() const { return m_timeline->frames; }
    int currentFrame() const { return m_frame; }
    bool isPlaying() const { return m_playing; }
    /// The label of the current frame or the nearest one before it; empty when none.
    std::string currentLabel() const;
    /// The label on exactly this frame; empty when none.
    std::string currentFrameLabel() const;
    const std::vector<std::pair<std::string, int>>& currentLabels() const {
        return m_timeline->labels;
    }
    /// The frame of a label; 0 when absent.
    int frameOfLabel(const std::string& label) const;

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// An unknown label throws std::invalid_argument.
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const std::string& label);

    /// Frames count from 1; a second script for a frame replaces the first, none removes it.
    void addFrameScript(int frame, std::function<void()> script);
    void removeFrameScript(int frame) { m_scripts.erase(frame); }
    void setLastFrameCallback(std::function<void()> callback) { m_lastFrame = std::move(callback); }

    /// A nested clip by name among the children; null when absent.
    MovieClip* clipNamed(const std::string& name) const;

    /// The clip's own size (for a top-level clip made by the library).
    double declaredWidth = 0, declaredHeight = 0;

private:
    void enter(int frame);
    void place();
    void tick();

    std::shared_ptr<const ClipTimeline> m_timeline;
    int m_frame = 1;
    bool m_playing;
    std::map<int, std::function<void()>> m_scripts;
    std::function<void()> m_lastFrame;
    ScopedListener m_tick;
};

} // namespace platform
