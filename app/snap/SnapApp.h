#pragma once

#include "GorvixApp.h"
#include "games/gorvix/views/ViewData.h"
#include "snap/SceneRegistry.h"

#include <any>
#include <string>

namespace platform {
class View;
}

namespace gorvix {
class IGameData;
}

namespace gorvix::snap {

/// Starts the whole program for a scene, with its data in a scratch folder removed afterwards,
/// and steps the frames that make its navigator and first screen. The scene context keeps it
/// alive until the picture is taken. A second call in the same scene hands back the same one.
GorvixApp& startSnapApp(SceneContext& ctx);

/// Starts the program (unless started) and opens a registered screen by its name over the main
/// menu, as another screen of the program would, with a few frames for it to come on. Throws
/// when the name is not registered.
platform::View* openScreen(SceneContext& ctx, const std::string& name, std::any data = {},
                           int settle = 3);

/// The game screen's data for a level by its number in the game (1 to 100); throws for another.
GameScreenDataPtr levelData(IGameData& gameData, std::uint32_t number);

} // namespace gorvix::snap
