#include "GorvixIdentity.h"

namespace gorvix {

platform::AppIdentity GorvixIdentity::get() {
    platform::AppIdentity app;
    app.name = "gorvix";
    app.envPrefix = "GORVIX_";
    app.version = GORVIX_VERSION;
    app.title = "Gorvix";
    // Both set when the build is configured: the install layout, and the folder a build that
    // is not installed reads (the source tree's, unless chosen otherwise).
    app.assetsBesideExecutable = GORVIX_ASSETS_BESIDE_EXECUTABLE;
    app.configuredAssets = GORVIX_CONFIGURED_ASSETS;
    return app;
}

} // namespace gorvix
