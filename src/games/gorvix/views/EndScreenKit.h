#pragma once

#include "games/gorvix/views/ViewData.h"
#include "platform/ui/ViewNavigator.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
class IStateOverride;
} // namespace platform

namespace gorvix {

/// What the screens around a level's end share: their picture buttons, the sizing of parts
/// placed by hand, their sound requests, and the registration of the four screens under the
/// names the game screen opens them by.
class EndScreenKit final {
public:
    EndScreenKit() = delete;

    /// A button wearing an image-button skin, at the skin's nominal size times `scale`.
    static std::unique_ptr<platform::Button> imageButton(const std::string& skinName,
                                                         const std::string& name, double scale);
    /// Sizes a button of that skin to the skin's nominal size times `scale`.
    static void sizeButton(platform::Button& button, const std::string& skinName, double scale);
    /// Such a button added to `into`; a click on it does `action` and goes no further.
    static platform::Button* addButton(platform::DisplayObjectContainer& into,
                                       const std::string& skinName, const std::string& name,
                                       std::function<void()> action);
    /// A view state that shows parts while it is on (`show(true)`) and hides them when it goes.
    static std::shared_ptr<platform::IStateOverride> showing(std::function<void(bool)> show);
    /// The return object a screen set, handed over once.
    static std::any handOver(std::optional<ViewAction>& returnObject);
    /// Gives a component placed by hand its measured size (layouts do this for their children).
    static void fitToContent(platform::DisplayObject* object);
    /// Asks the shell for a sound of the catalogue by name.
    static void requestSound(platform::EventDispatcher& from, const std::string& name);

    /// The pause, level-complete, level-failed and final screens by their names.
    static void registerViews(platform::ViewNavigator& navigator);
};

} // namespace gorvix
