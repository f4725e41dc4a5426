/*
 * Builds the menu's layers in the constructor, then fills them in postConstruct, which loads the
 * atlas, makes the partner's sign and sets the scale factors. Each display update places logo,
 * sign, title and dog from the scaler's ratios. activate starts both bubble layers; deactivate
 * disposes them together with the atlas. Without a scaler the ratios count as 1, and without a
 * sign the title gets the room the sign would take.
 */
#include "games/gorvix/views/skins/MainMenuSkin.h"

#include "games/gorvix/components/LavaBubblesGroup.h"
#include "games/gorvix/views/ScreenResources.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/util/IScaler.h"
#include "platform/core/Log.h"
#include "platform/inject/Injector.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"

#include <algorithm>
#include <cmath>

namespace gorvix {

namespace {

/// A layer of bubbles; its count is set before it is added, which makes its bubbles.
std::unique_ptr<LavaBubblesGroup> bubbleLayer(const char* name, std::uint32_t count) {
    auto layer = std::make_unique<LavaBubblesGroup>();
    layer->setName(name);
    layer->setNumBubbles(count);
    layer->setPercentWidth(100);
    layer->setPercentHeight(100);
    return layer;
}

} // namespace

MainMenuSkin::MainMenuSkin() {
    addBackground("FirstBackground");
    m_logoText = addLayer(std::make_unique<mobile::SpriteSheet>());
    m_logoText->setName("logoText");
    // The title has a group of its own because two scales multiply: postConstruct scales the sheet
    // by the density factor, and updateDisplayList scales this group to fit the free room.
    m_vtextWrappter = addLayer(std::make_unique<platform::Group>());
    m_vtextWrappter->setName("vtextWrappter");
    m_vantryText = m_vtextWrappter->addElement(std::make_unique<mobile::SpriteSheet>());
    m_vantryText->setName("vantryText");
    m_trelHolder = addLayer(std::make_unique<platform::Group>());
    m_far = addLayer(bubbleLayer("bubblesGroupFar", FAR_BUBBLES));
    m_theTobbit = addLayer(std::make_unique<platform::Image>());
    m_theTobbit->setName("theTobbit");
    m_theTobbit->setSource(std::string("StaticTobbit"));
    m_near = addLayer(bubbleLayer("bubblesGroupNear", NEAR_BUBBLES));
    platform::Group* content = addContentGroup();
    (void)content;
    // The state "loading" and loadingProgress() share this item, so both deal with the same
    // picture.
    m_loading = std::make_shared<platform::StateItem>([] {
        auto image = std::make_unique<platform::Image>();
        image->setName("loadingProgress");
        image->setSource(std::string("LoadingImage"));
        image->horizontalCenter = 0;
        image->verticalCenter = 0;
        return image;
    });
    addState("disabled");
    addState("normal");
    platform::Group* layers = this->layers();
    // Placed right after "contentGroup" among the layers, so the picture draws over the buttons.
    // The anchor is found by the name addContentGroup() sets, and the two must stay equal.
    addState("loading", {std::make_shared<platform::AddItems>(
                            [layers] { return layers; }, m_loading,
                            platform::AddItems::Position::After, "contentGroup")});
    registerPart("logoText", m_logoText);
    registerPart("vantryText", m_vantryText);
    registerPart("theTobbit", m_theTobbit);
    registerPart("bubblesGroupFar", m_far);
    registerPart("bubblesGroupNear", m_near);
}

MainMenuSkin::~MainMenuSkin() = default;

void MainMenuSkin::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
}

// The state is checked first, so a picture made during an earlier "loading" is not handed out
// afterwards.
platform::DisplayObject* MainMenuSkin::loadingProgress() const {
    return currentState() == "loading" ? m_loading->instance(false) : nullptr;
}

// Densities are matched exactly, not by range: 480 gets the factor 1, not 3.
double MainMenuSkin::scaleFactorCap(double applicationDPI) {
    if (applicationDPI == 240)
        return SCALE_FACTOR_DPI_240;
    if (applicationDPI == 320)
        return SCALE_FACTOR_DPI_320;
    return SCALE_FACTOR_DPI_160;
}

// At 240 a ratioY of 2.5 is cut to 2, while 1.5 stays 1.5.
double MainMenuSkin::scaleFactorFor(double ratioY, double applicationDPI) {
    return std::min(ratioY, scaleFactorCap(applicationDPI));
}

double MainMenuSkin::rigthMarginForVantryText(const platform::DisplayObject* trelSign,
                                              const mobile::IScaler& scaler) {
    return trelSign ? trelSign->width() * scaler.ratioX() : 0;
}

double MainMenuSkin::vantryScaleCalc(const mobile::IScaler& scaler, double unscaledWidth) {
    return vantryScaleCalc(scaler, unscaledWidth, m_trelSign);
}

// With all ratios 1, a scaler width of 800 and a sign 100 wide, the margin is 100 + 300 and the
// room 400: a title 500 wide gets 0.8, and one 200 wide would get 2 but is held to 1.
double MainMenuSkin::vantryScaleCalc(const mobile::IScaler& scaler, double unscaledWidth,
                                     const platform::DisplayObject* trelSign) {
    // The stored width starts as NaN, which equals nothing, so the first call computes.
    if (unscaledWidth == lastVantryText_unscaledWidth)
        return lastVantryText_scaleFactor;
    const double margin =
        rigthMarginForVantryText(trelSign, scaler) + VANTRY_TEXT_AFTER_X * scaler.ratioY();
    const double room = scaler.width() - margin;
    // A title with no width yet would divide by zero; it takes ratioMin instead.
    double scale = unscaledWidth > 0 ? room / unscaledWidth : scaler.ratioMin();
    if (scale > scaler.ratioMin())
        scale = scaler.ratioMin();
    lastVantryText_unscaledWidth = unscaledWidth;
    lastVantryText_scaleFactor = scale;
    return scale;
}

void MainMenuSkin::postConstruct() {
    platform::UIContext* ctx = context();
    // Once the atlas is loaded, a further call skips this block, so the sign is not added twice.
    if (ctx && ctx->textures() && !m_sheetData) {
        try {
            m_sheetData = mobile::SpriteSheetData::load(*ctx->textures(), ATLAS, true);
        } catch (const std::exception& e) {
            // A failed load ends here with a warning: m_sheetData stays null and the rest of the
            // set-up still runs.
            platform::Log::warning(std::string("main menu atlas: ") + e.what());
        }
        m_clips = std::make_unique<platform::ClipLibrary>(ctx->scheduler(), *ctx->textures());
        // If no clip comes back, m_trelSign stays null; the title's margin then leaves out the
        // sign and updateDisplayList skips placing it.
        if (auto trel = m_clips->create("TrelLogo")) {
            auto* wrapper =
                m_trelHolder->addElement(std::make_unique<platform::ClipWrapper>(std::move(trel)));
            wrapper->setName("trelSign");
            m_trelSign = wrapper;
            registerPart("trelSign", wrapper);
        }
    }
    const double sd = ScreenResources::scaleDifference(ctx);
    const double ratioY = m_scaler ? m_scaler->ratioY() : 1;
    const double ratioMin = m_scaler ? m_scaler->ratioMin() : 1;
    m_scaleFactor = scaleFactorFor(ratioY, m_scaler ? m_scaler->applicationDPI() : 160);
    // The menu's own atlas; the skin lends it to the title pictures, which must not free it.
    for (mobile::SpriteSheet* sheet : {m_logoText, m_vantryText}) {
        sheet->setDisposeReplacedData(false);
        sheet->setDisposeOnRemove(false);
        sheet->setData(m_sheetData);
    }
    m_logoText->setFrame("logo_text");
    m_vantryText->setFrame("vantry_text");
    m_vantryText->setScaleX(m_scaleFactor / sd);
    m_vantryText->setScaleY(m_scaleFactor / sd);
    // The logo follows ratioY without the density cap that limits the title: with a ratioY of 1.5
    // and an sd of 2 it is scaled by 0.75.
    m_logoText->setScaleX(ratioY / sd);
    m_logoText->setScaleY(ratioY / sd);
    m_tobbitSize = std::uint32_t(TOBBIT_SIZE * ratioMin);
    m_theTobbit->setSize(m_tobbitSize, m_tobbitSize);
    // Must be set before activate() is called below, which would otherwise mark the skin as
    // waiting again.
    m_initialized = true;
    if (m_waitingActivation) {
        m_waitingActivation = false;
        activate();
    }
}

void MainMenuSkin::activate() {
    if (!m_initialized)
        m_waitingActivation = true;
    m_far->start(340, 360, 780, 440);
    m_near->start(340, 445, 780, 480);
}

void MainMenuSkin::deactivate() {
    // Drops a pending request too, so a postConstruct that comes later does not start the bubbles
    // of a menu already left.
    m_waitingActivation = false;
    if (m_sheetData)
        m_sheetData->dispose();
    m_far->dispose();
    m_near->dispose();
}

void MainMenuSkin::updateDisplayList(double width, double height) {
    const double ratioX = m_scaler ? m_scaler->ratioX() : 1;
    const double ratioY = m_scaler ? m_scaler->ratioY() : 1;
    const double ratioMin = m_scaler ? m_scaler->ratioMin() : 1;
    m_logoText->setPosition(std::round(12 * ratioX), std::round(4 * ratioY));
    if (m_trelSign) {
        m_trelHolder->setScale(ratioX);
        // The sign's own width is unscaled, since the holder carries the scale, hence the factor
        // ratioX. With a width of 800, a ratioX of 1 and a sign 100 wide, x is 694, leaving 6 at
        // the right.
        m_trelHolder->setPosition(std::round(width - m_trelSign->width() * ratioX - 6 * ratioX),
                                  std::round(146 * ratioY));
    }
    if (m_scaler) {
        const double s = vantryScaleCalc(*m_scaler, m_vantryText->getExplicitOrMeasuredWidth());
        m_vtextWrappter->setScale(s);
    }
    // The x offset scales with ratioY, not ratioX, and vantryScaleCalc subtracts the same product
    // from the room; change both together or the title no longer fits.
    m_vtextWrappter->setPosition(std::round(VANTRY_TEXT_AFTER_X * ratioY),
                                 std::round(150 * ratioY));
    // In an 800 by 480 view with a ratioMin of 1 the dog is 300 square and lands at 460, 172.
    m_theTobbit->setPosition(std::round(width - m_tobbitSize - 40 * ratioMin),
                             std::round(height - m_tobbitSize - 8 * ratioMin));
    LayeredSkin::updateDisplayList(width, height);
}

} // namespace gorvix
