#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mobile {
class IScaler;
}
namespace platform {
class Image;
class MovieClip;
} // namespace platform

namespace gorvix {

/// The story trailer: the authored clip "Trailer" stretched over the whole screen, with a hint
/// arrow in the corner. Each tap skips to the start of the next labelled section; a tap in the
/// last section, or the clip's last frame, ends it. At its end it is replaced by the view its
/// data names (a view class, or a TrailerData), or pops when pushed with none. A finished
/// trailer never plays again, and a return from the background does not restart it.
class TrailerView : public platform::View, public platform::IInjectable, public IViewMusic {
public:
    static constexpr const char* music = "theme";
    static constexpr const char* TITLE = "Trailer";
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "TrailerView";
    static constexpr const char* VIEW_NAME = "Trailer";
    static constexpr const char* CLIP = "Trailer";
    static constexpr const char* VIEW_CLASS_MISSING = "ViewClass is missing!";
    static constexpr double TRAILER_WIDTH = 640;
    static constexpr double TRAILER_HEIGHT = 480;
    static constexpr double ARROW_SIZE = 78;
    static constexpr double ARROW_MARGIN = 10;
    static constexpr const char* ARROW_PICTURE = "RightArrow_up";

    TrailerView();
    ~TrailerView() override;

    void inject(platform::Injector& injector) override;
    const char* viewMusic() const override { return music; }

    bool finished() const { return m_finished; }
    /// Position of the last label the play head passed, in label order.
    unsigned lastPassedLabel() const { return m_lastPassed; }
    /// The clip's labels in frame order.
    const std::vector<std::pair<std::string, int>>& labels() const { return m_labels; }
    /// The playing clip; null before the start and after the end.
    platform::MovieClip* clip() const { return m_clip; }
    platform::Image* hintArrow() const { return m_hintArrow; }

    /// A tap: on to the next labelled section, or the end after the last.
    void skip();
    void end();

protected:
    void viewActivated() override;
    /// The clip to play (the authored one; tests give their own).
    virtual std::unique_ptr<platform::MovieClip> createClip();
    void updateDisplayList(double width, double height) override;

private:
    void start();

    mobile::IScaler* m_scaler = nullptr;
    platform::MovieClip* m_clip = nullptr;
    /// An ended clip is kept off the display until the view goes: it may end from its own
    /// frame script.
    std::unique_ptr<platform::DisplayObject> m_endedClip;
    platform::Image* m_hintArrow = nullptr;
    std::vector<std::pair<std::string, int>> m_labels;
    unsigned m_lastPassed = 0;
    bool m_finished = false;
};

} // namespace gorvix
