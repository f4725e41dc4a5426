#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class Event;
class Sprite;
class UIContext;

/// The popup layer: a layer over everything else on the stage holding popups in the order they
/// opened. A modal popup gets a blocker beneath it that takes every touch aimed at what lies
/// below, and the keys: while a modal popup is open, every key press and release is handed to the
/// topmost modal popup (dispatched on the popup itself, so a popup listens for keys on itself)
/// from the stage's capture phase at the highest priority, and goes nowhere else; a back key's
/// default is prevented, so it never reaches the app's own back handling. The popup also gets
/// the focus while it is on top. A removed popup leaves the
/// screen at once and is destroyed at the next safe point, so it may close itself from its own
/// handlers.
class PopUpManager {
public:
    explicit PopUpManager(UIContext& context);
    ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    /// `parent` is what the popup belongs to (a view, the application; null: the stage); it is
    /// where centerPopUp centres it.
    template <class T>
    T* addPopUp(std::unique_ptr<T> popup, DisplayObject* parent = nullptr, bool modal = true) {
        T* raw = popup.get();
        add(std::move(popup), parent, modal);
        return raw;
    }
    /// Centres the popup over its parent (after validating it, so its size is known).
    void centerPopUp(DisplayObject* popup);
    /// False when it is not an open popup.
    bool removePopUp(DisplayObject* popup);

    int count() const { return int(m_entries.size()); }
    int modalCount() const;
    DisplayObject* topPopUp() const;
    DisplayObject* topModalPopUp() const;
    bool contains(const DisplayObject* popup) const;

    Sprite& layer() const { return *m_layer; }
    /// The blocker's colour (0xRRGGBB) and opacity; invisible by default.
    void setModalTransparency(std::uint32_t rgb, double alpha) {
        m_modalColor = rgb;
        m_modalAlpha = alpha;
    }

    /// Above every other key listener of the stage.
    static constexpr int KEY_GUARD_PRIORITY = 1 << 30;

private:
    struct Entry {
        DisplayObject* popup;
        std::weak_ptr<const bool> life;
        Sprite* blocker;
        DisplayObject* parent;
        std::weak_ptr<const bool> parentLife;
    };
    void add(std::unique_ptr<DisplayObject> popup, DisplayObject* parent, bool modal);
    void guardKey(Event& e);
    void focusTop();
    void prune();

    UIContext& m_context;
    Sprite* m_layer;
    std::weak_ptr<const bool> m_layerLife;
    std::vector<Entry> m_entries;
    ScopedListener m_keyDown, m_keyUp, m_copyDown, m_copyUp;
    bool m_handingOver = false;
    DisplayObject* m_savedFocus = nullptr;
    std::weak_ptr<const bool> m_savedFocusLife;
    std::uint32_t m_modalColor = 0;
    double m_modalAlpha = 0;
};

} // namespace platform
