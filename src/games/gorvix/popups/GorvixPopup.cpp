/*
 * Gives popups a skin, a vertical column and one atlas that their sheet buttons draw from. The
 * atlas is built in createChildren, or on a later arrival on stage if that attempt left none. Both
 * routes end in setSheetData, which hands the atlas and the frame scale to sheet buttons already
 * in the column, while addSheetButton gives the current pair to new ones, so buttons and atlas may
 * come in either order. Actions leave through closeAndSend.
 */
#include "games/gorvix/popups/GorvixPopup.h"

#include "games/gorvix/resources/AssetsBundle.h"
#include "games/gorvix/skins/PopupSkin.h"
#include "mobile/components/buttons/SpriteSheetButtonSkin.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/util/IScaler.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextureCache.h"
#include "platform/inject/Injector.h"
#include "platform/ui/UIContext.h"

#include <fstream>
#include <sstream>

namespace gorvix {

using namespace platform;

GorvixPopup::GorvixPopup() {
    // On the instance, so it ranks above any skin a subclass's style names.
    setSkinClass({"PopupSkin", [] { return std::make_unique<PopupSkin>(); }});
    auto column = std::make_unique<VerticalLayout>();
    column->gap = BUTTON_GAP;
    column->horizontalAlign = Align::Center;
    setLayout(std::move(column));
    // Only a click whose target is the skin itself counts as outside; a click on a button has the
    // button or one of its parts as target and leaves the popup open.
    addEventListener(MouseEvent::CLICK, [this](Event& e) {
        if (m_outsideClickClose && skin() && e.target() == skin())
            close();
    });
    // The initialized() test leaves the first build to createChildren. A popup initialized without
    // a UI context got no atlas there, so it is tried again here.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this && initialized() && !m_sheetData)
            buildSheetData();
    });
}

GorvixPopup::~GorvixPopup() {
    if (m_sheetData && m_sheetData->disposableData())
        m_sheetData->dispose();
}

void GorvixPopup::inject(Injector& injector) {
    // Both are kept as plain pointers and not owned, so they have to outlive the popup.
    m_dispatcher = &injector.dispatcher();
    m_scaler = injector.find<mobile::IScaler>();
}

EventDispatcher* GorvixPopup::dispatcher() const {
    if (m_dispatcher)
        return m_dispatcher;
    UIContext* ctx = UIContext::of(this);
    return ctx ? ctx->sharedDispatcher() : nullptr;
}

void GorvixPopup::createChildren() {
    GenericPopup::createChildren();
    if (!m_sheetData)
        buildSheetData();
}

void GorvixPopup::buildSheetData() {
    UIContext* ctx = UIContext::of(this);
    if (!ctx || !ctx->textures())
        return;
    AssetsBundle bundle = AssetsBundle::of(ctx);
    // Set before setSheetData runs, because that passes m_frameScale on to the buttons. A
    // scaleDifference of 2 gives 0.5; the divisor is always positive, as the bundle falls back to
    // 1.
    m_frameScale = 1 / bundle.scaleDifference();
    auto pictureFile = bundle.classFile(SHEET_PICTURE_CLASS);
    auto xmlFile = bundle.classFile(SHEET_XML_CLASS);
    if (!pictureFile || !xmlFile) {
        Log::warning("the popup-button atlas is not in the resource bundle");
        return;
    }
    // An atlas text that can't be opened throws nothing here and just leaves the string empty.
    // What the picture lookup or the atlas constructor throws is logged below, and m_sheetData
    // then stays as it was.
    std::ifstream in(ctx->textures()->root() / *xmlFile);
    std::stringstream xml;
    xml << in.rdbuf();
    try {
        setSheetData(std::make_shared<mobile::SpriteSheetData>(ctx->textures()->get(*pictureFile),
                                                               xml.str()));
    } catch (const std::exception& e) {
        Log::warning(std::string("popup-button atlas: ") + e.what());
    }
}

void GorvixPopup::setSheetData(std::shared_ptr<mobile::SpriteSheetData> data) {
    // Handing in the same atlas again touches no button and sends no event.
    if (data == m_sheetData)
        return;
    m_sheetData = std::move(data);
    for (int i = 0; i < numElements(); ++i)
        if (auto* button = dynamic_cast<mobile::SpriteSheetButton*>(getElementAt(i))) {
            button->setData(m_sheetData);
            button->setScale(m_frameScale);
        }
    dispatchEvent(Event(SHEET_DATA_CHANGE));
}

mobile::SpriteSheetButton* GorvixPopup::addSheetButton(const std::string& frameUp,
                                                       const std::string& frameDown,
                                                       std::function<void()> onClick) {
    auto* button = addElement(std::make_unique<mobile::SpriteSheetButton>());
    button->setName(frameUp);
    button->setStyle("frameUp", frameUp);
    button->setStyle("frameDown", frameDown);
    // Spelt out: a bare double would be taken as a whole number.
    button->setStyle("frameDownScale", platform::StyleValue(FRAME_DOWN_SCALE));
    button->setStyle("clickSound", std::string(CLICK_SOUND));
    button->setSkinClass({"SpriteSheetButtonSkin",
                          [] { return std::make_unique<mobile::SpriteSheetButtonSkin>(); }});
    // The atlas may still be null at this point; setSheetData supplies it to the button later.
    button->setData(m_sheetData);
    button->setScale(m_frameScale);
    button->addEventListener(MouseEvent::CLICK,
                             [onClick = std::move(onClick)](Event&) { onClick(); });
    return button;
}

void GorvixPopup::close() {
    removeFromPopUpLayer();
}

void GorvixPopup::closeAndSend(const char* actionType) {
    // Taken before closing: the popup leaves the stage when it closes.
    EventDispatcher* target = dispatcher();
    close();
    if (actionType && target)
        target->dispatchEvent(mobile::ActionEvent(actionType));
}

} // namespace gorvix
