// "app": the whole program started on its first screen, with its data in a scratch folder;
// "rewards": the rewards screen over it.
#include "mobile/incentives/IncentivesView.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SnapApp.h"

GORVIX_SNAP_SCENE(appScene, "app", "the program on its first screen") {
    gorvix::snap::startSnapApp(ctx);
}

GORVIX_SNAP_SCENE(rewardsScene, "rewards", "the rewards screen (offline: unavailable)") {
    gorvix::snap::openScreen(ctx, mobile::IncentivesView::NAME,
                             std::any(mobile::IncentivesView::Data{}), 1);
}
