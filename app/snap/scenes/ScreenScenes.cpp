// Scenes of the secondary screens, each the first view of a navigator on the whole stage:
// "howto [NAME]" (browse mode, or the named tutorial once), ...
#include "ScreensSnapBed.h"

#include "games/gorvix/views/HowToPlayView.h"
#include "snap/SceneRegistry.h"

using namespace gorvix;

GORVIX_SNAP_SCENE(howTo, "howto", "the how-to-play screen; with a tutorial name, one-shot") {
    auto& bed = snap::ScreensSnapBed::start(ctx.runtime);
    std::any data;
    if (!ctx.args.empty())
        data = ctx.args[0];
    bed.showScreen(platform::viewClass<HowToPlayView>("HowToPlayView"), data);
}
