#pragma once

#include "games/gorvix/views/skins/IActiveSkin.h"
#include "games/gorvix/views/skins/LayeredSkin.h"
#include "platform/inject/IInjectable.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace platform {
class ClipLibrary;
class DisplayObject;
class Image;
struct StateItem;
} // namespace platform

namespace mobile {
class IScaler;
class SpriteSheet;
class SpriteSheetData;
} // namespace mobile

namespace gorvix {

class LavaBubblesGroup;

/// The main menu's look: the cave backdrop, the game's logo, the companion book's title, a
/// partner's sign, the dog between two layers of lava bubbles, the content (the buttons) and a
/// loading picture in the state "loading". It holds the atlas of the menu's buttons, one per
/// menu, released when the menu goes.
class MainMenuSkin : public LayeredSkin, public IActiveSkin, public platform::IInjectable {
public:
    static constexpr double TOBBIT_SIZE = 300;
    static constexpr double SCALE_FACTOR_DPI_160 = 1;
    static constexpr double SCALE_FACTOR_DPI_240 = 2;
    static constexpr double SCALE_FACTOR_DPI_320 = 3;
    static constexpr double VANTRY_TEXT_AFTER_X = 300;
    static constexpr std::uint32_t FAR_BUBBLES = 8;
    static constexpr std::uint32_t NEAR_BUBBLES = 6;
    static constexpr const char* ATLAS = "atlases/ui/mainmenu";

    MainMenuSkin();
    ~MainMenuSkin() override;

    void inject(platform::Injector& injector) override;
    void postConstruct() override;
    void activate() override;
    void deactivate() override;

    /// The cap of the book title's factor at a density class: 1 at 160 and unlisted ones.
    static double scaleFactorCap(double applicationDPI);
    /// min(ratioY, the density's cap).
    static double scaleFactorFor(double ratioY, double applicationDPI);
    /// The partner sign's width times ratioX: the room it takes at the right.
    static double rigthMarginForVantryText(const platform::DisplayObject* trelSign,
                                           const mobile::IScaler& scaler);
    /// The book title's scale so that it fits between VANTRY_TEXT_AFTER_X and the partner sign,
    /// never above ratioMin; the last answer is kept for the same width.
    double vantryScaleCalc(const mobile::IScaler& scaler, double unscaledWidth);
    double vantryScaleCalc(const mobile::IScaler& scaler, double unscaledWidth,
                           const platform::DisplayObject* trelSign);

    const std::shared_ptr<mobile::SpriteSheetData>& sheetData() const { return m_sheetData; }
    double scaleFactor() const { return m_scaleFactor; }
    std::uint32_t tobbitSize() const { return m_tobbitSize; }
    bool initialized() const { return m_initialized; }
    bool waitingActivation() const { return m_waitingActivation; }
    mobile::SpriteSheet* logoText() const { return m_logoText; }
    mobile::SpriteSheet* vantryText() const { return m_vantryText; }
    platform::Group* vtextWrappter() const { return m_vtextWrappter; }
    platform::DisplayObject* trelSign() const { return m_trelSign; }
    platform::Image* theTobbit() const { return m_theTobbit; }
    LavaBubblesGroup* bubblesGroupFar() const { return m_far; }
    LavaBubblesGroup* bubblesGroupNear() const { return m_near; }
    /// Present only in the state "loading".
    platform::DisplayObject* loadingProgress() const;

    std::string styleTypeName() const override { return "MainMenuSkin"; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    const mobile::IScaler* m_scaler = nullptr;
    std::shared_ptr<mobile::SpriteSheetData> m_sheetData;
    std::unique_ptr<platform::ClipLibrary> m_clips;
    mobile::SpriteSheet* m_logoText = nullptr;
    platform::Group* m_vtextWrappter = nullptr;
    mobile::SpriteSheet* m_vantryText = nullptr;
    platform::Group* m_trelHolder = nullptr;
    platform::DisplayObject* m_trelSign = nullptr;
    platform::Image* m_theTobbit = nullptr;
    LavaBubblesGroup* m_far = nullptr;
    LavaBubblesGroup* m_near = nullptr;
    std::shared_ptr<platform::StateItem> m_loading;
    double m_scaleFactor = 1;
    std::uint32_t m_tobbitSize = 0;
    bool m_initialized = false;
    bool m_waitingActivation = false;
    double lastVantryText_unscaledWidth = std::numeric_limits<double>::quiet_NaN();
    double lastVantryText_scaleFactor = 1;
};

} // namespace gorvix
