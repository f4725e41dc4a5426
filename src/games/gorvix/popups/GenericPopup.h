#pragma once

#include "platform/ui/SkinnableContainer.h"

#include <memory>

namespace platform {
class DisplayObject;
class Event;
} // namespace platform

namespace gorvix {

/// The base of every popup: a full-size panel opened modally over a screen, which removes
/// itself. While it is on the display it answers the device Back key itself (ahead of the
/// focused object and of the app's own back handling), and only while it is the topmost
/// popup, so one press never closes two popups.
class GenericPopup : public platform::SkinnableContainer {
public:
    GenericPopup();
    ~GenericPopup() override;

    /// Opens a popup modally on the popup layer of `over`'s stage, sized to cover `over` (the
    /// whole stage when it is the stage) and centred on it; it stays centred when it resizes.
    /// Returns the popup, owned by the popup layer until it removes itself; null (and the popup
    /// dropped) when `over` is not on a stage with a UI.
    template <class P> static P* open(std::unique_ptr<P> popup, platform::DisplayObject& over) {
        P* raw = popup.get();
        return openPopup(std::move(popup), over) ? raw : nullptr;
    }

    /// Whether it is on a popup layer now.
    bool isOpen() const;

    static constexpr int BACK_KEY_PRIORITY = 30;

protected:
    /// What the Back key does: the base takes the popup off the popup layer.
    virtual void backKeyPressed();
    /// Takes the popup off the popup layer (it is destroyed at the next safe point).
    void removeFromPopUpLayer();

private:
    static bool openPopup(std::unique_ptr<GenericPopup> popup, platform::DisplayObject& over);
    void onKeyUp(platform::Event& e);
    bool isTopmost() const;

    platform::ScopedListener m_backKey;
    platform::ScopedListener m_handedBackKey;
};

} // namespace gorvix
