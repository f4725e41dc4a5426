// Scenes of the secondary screens, each the first view of a navigator on the whole stage:
// "howto [NAME]" (browse mode, or the named tutorial once), "settings", "controls [1-4 [1-4]]"
// (the stored layout, the page shown), "credits" and "trailer". Step frames to see the clips
// and the crawl move.
#include "ScreensSnapBed.h"

#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/TrailerView.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SceneRegistry.h"

using namespace gorvix;

GORVIX_SNAP_SCENE(howTo, "howto", "the how-to-play screen; with a tutorial name, one-shot") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    std::any data;
    if (!ctx.args.empty())
        data = ctx.args[0];
    bed.showScreen(platform::viewClass<HowToPlayView>("HowToPlayView"), data);
}

GORVIX_SNAP_SCENE(settings, "settings", "the settings screen over the guided bee") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    bed.showScreen(platform::viewClass<SettingsView>("SettingsView"));
}

GORVIX_SNAP_SCENE(controls, "controls",
                  "the pad-layout chooser (args: stored layout 1-4, page shown 1-4)") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    if (!ctx.args.empty())
        bed.injector.get<IGameData>().setController(std::uint32_t(std::stoul(ctx.args[0])));
    auto* app = bed.showScreen(platform::viewClass<ControlsOptionsView>("ControlsOptionsView"));
    // The pages lay out and the dog's tail and the ball draw from their first display frames.
    ctx.runtime.stepFrames(2);
    auto* view = dynamic_cast<ControlsOptionsView*>(app->navigator()->activeView());
    if (view && ctx.args.size() > 1) {
        unsigned page = unsigned(std::stoul(ctx.args[1]));
        if (page >= 1 && page <= ControlsOptionsView::PAGES)
            view->scrollTo(page - 1);
        ctx.runtime.stepFrames(1);
    }
}

GORVIX_SNAP_SCENE(credits, "credits", "the credits crawling through their window") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    bed.showScreen(platform::viewClass<CreditsView>("CreditsView"));
}

GORVIX_SNAP_SCENE(trailer, "trailer", "the story trailer with its hint arrow") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    bed.showScreen(platform::viewClass<TrailerView>("TrailerView"));
}
