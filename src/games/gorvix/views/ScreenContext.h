#pragma once

#include "mobile/util/Scaler.h"
#include "platform/ui/ViewNavigator.h"

#include <any>
#include <string>

namespace platform {
class UIContext;
class View;
} // namespace platform

namespace gorvix {

/// What every screen shares with the others: the 800 x 480 canvas the screens are designed on,
/// and the screens by the names the application registers them under with the navigator (each
/// screen's NAME), so that one screen opens another by its name.
class ScreenContext final {
public:
    ScreenContext() = delete;

    /// The canvas the scaler measures its ratios against.
    static constexpr double DESIGN_WIDTH = mobile::Scaler::DEFAULT_WIDTH;
    static constexpr double DESIGN_HEIGHT = mobile::Scaler::DEFAULT_HEIGHT;

    /// The smaller of a size's ratios against the design canvas.
    static double designRatio(double width, double height);
    /// The stage's ratio, for screens that lay themselves out while they are made, before the
    /// scaler is handed to them; 1 off stage.
    static double designRatio(const platform::UIContext* ctx);

    /// The screen registered under `name` with the navigator of `from`; null (and logged) when
    /// the navigator does not know it or `from` is on none.
    static const platform::ViewClass* find(const platform::View& from, const std::string& name);
    /// Pushes the screen of that name on the navigator of `from`; false when there is none.
    static bool push(platform::View& from, const std::string& name, std::any data = {});
};

} // namespace gorvix
