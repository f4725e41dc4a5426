#pragma once

#include "games/gorvix/popups/GenericPopup.h"
#include "platform/inject/IInjectable.h"

#include <functional>
#include <memory>
#include <string>

namespace mobile {
class IScaler;
class SpriteSheetButton;
class SpriteSheetData;
} // namespace mobile

namespace gorvix {

/// A message popup of the game: it always wears PopupSkin (a picture named by its
/// "background" style, its buttons in a column beside it, a star decoration, an elastic
/// scale-in), builds its own copy of the popup-button atlas when it initializes, and closes on
/// Back. Every button closes the popup first and only then sends its action, so the action's
/// handlers run with the popup gone.
class GorvixPopup : public GenericPopup, public platform::IInjectable {
public:
    static constexpr const char* SHEET_DATA_CHANGE = "sheetDataChange";
    static constexpr const char* SHEET_PICTURE_CLASS = "popups_buttons_png";
    static constexpr const char* SHEET_XML_CLASS = "popups_buttons_xml";
    static constexpr double BUTTON_GAP = 10;
    static constexpr double FRAME_DOWN_SCALE = 0.95;
    static constexpr const char* CLICK_SOUND = "click";

    GorvixPopup();
    ~GorvixPopup() override;

    void inject(platform::Injector& injector) override;

    const std::shared_ptr<mobile::SpriteSheetData>& sheetData() const { return m_sheetData; }
    /// A different atlas is handed to the buttons and announced with "sheetDataChange".
    void setSheetData(std::shared_ptr<mobile::SpriteSheetData> data);

    /// When true, a tap on the backdrop around the panel closes the popup. Off by default.
    bool outsideClickClose() const { return m_outsideClickClose; }
    void setOutsideClickClose(bool v) { m_outsideClickClose = v; }

    /// Takes the popup off the popup layer.
    virtual void close();

    /// Where app-level actions go: the container's shared dispatcher (the stage's shared one
    /// before the popup is wired).
    platform::EventDispatcher* dispatcher() const;
    mobile::IScaler* scaler() const { return m_scaler; }

protected:
    void backKeyPressed() override { close(); }
    void createChildren() override;

    /// Adds a sprite-sheet button at the bottom of the popup's column, drawn at the atlas's
    /// scale; a click runs `onClick`.
    mobile::SpriteSheetButton* addSheetButton(const std::string& frameUp,
                                              const std::string& frameDown,
                                              std::function<void()> onClick);
    /// close(), then the action event (when a type is given) on the shared dispatcher.
    void closeAndSend(const char* actionType);

private:
    void buildSheetData();

    std::shared_ptr<mobile::SpriteSheetData> m_sheetData;
    bool m_outsideClickClose = false;
    platform::EventDispatcher* m_dispatcher = nullptr;
    mobile::IScaler* m_scaler = nullptr;
    double m_frameScale = 1;
};

} // namespace gorvix
