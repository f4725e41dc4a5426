#pragma once

#include "GorvixApp.h"
#include "snap/SceneRegistry.h"

namespace gorvix::snap {

/// Starts the whole program for a scene, with its data in a scratch folder removed afterwards,
/// and steps the frames that make its navigator and first screen. The scene context keeps it
/// alive until the picture is taken.
GorvixApp& startSnapApp(SceneContext& ctx);

} // namespace gorvix::snap
