// Scenes of the secondary screens, each opened by its name in the whole program: "howto
// [NAME]" (browse mode, or the named tutorial once), "settings", "controls [1-4 [1-4]]" (the
// stored layout, the page shown), "credits" and "trailer". Step frames to see the clips and
// the crawl move.
#include "GorvixApp.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/TrailerView.h"
#include "platform/app/Runtime.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SceneRegistry.h"
#include "snap/SnapApp.h"

using namespace gorvix;

GORVIX_SNAP_SCENE(howTo, "howto", "the how-to-play screen; with a tutorial name, one-shot") {
    std::any data;
    if (!ctx.args.empty())
        data = ctx.args[0];
    snap::openScreen(ctx, HowToPlayView::NAME, data);
}

GORVIX_SNAP_SCENE(settings, "settings", "the settings screen over the guided bee") {
    snap::openScreen(ctx, SettingsView::NAME);
}

GORVIX_SNAP_SCENE(controls, "controls",
                  "the pad-layout chooser (args: stored layout 1-4, page shown 1-4)") {
    GorvixApp& app = snap::startSnapApp(ctx);
    if (!ctx.args.empty())
        app.injector().get<IGameData>().setController(std::uint32_t(std::stoul(ctx.args[0])));
    auto* view =
        dynamic_cast<ControlsOptionsView*>(snap::openScreen(ctx, ControlsOptionsView::NAME));
    if (view && ctx.args.size() > 1) {
        unsigned page = unsigned(std::stoul(ctx.args[1]));
        if (page >= 1 && page <= ControlsOptionsView::PAGES)
            view->scrollTo(page - 1);
        ctx.runtime.stepFrames(1);
    }
}

GORVIX_SNAP_SCENE(credits, "credits", "the credits crawling through their window") {
    snap::openScreen(ctx, CreditsView::NAME);
}

GORVIX_SNAP_SCENE(trailer, "trailer", "the story trailer with its hint arrow") {
    snap::openScreen(ctx, TrailerView::NAME);
}
