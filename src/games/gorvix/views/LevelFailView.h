#pragma once

#include "games/gorvix/views/ViewData.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>

namespace platform {
class Button;
class Group;
class Image;
class Sequence;
} // namespace platform

namespace mobile {
class AnimatedSpriteSheet;
class IScaler;
class SpriteSheetData;
} // namespace mobile

namespace gorvix {

/// The screen pushed over the game screen when a level is lost, with the level as LevelData:
/// the sad dog comes in with a whine, then a lava splash bursts behind him and the try-again
/// button shows. A tap anywhere pops it with nothing, so the game screen starts the level
/// again; the back key leaves {action: "levels"}.
class LevelFailView : public platform::View, public platform::IInjectable {
public:
    static constexpr const char* NAME = "LevelFailView";
    static constexpr const char* TITLE = "Fail";
    static constexpr const char* STATE_BEGIN = "begin";
    static constexpr const char* STATE_READY = "ready";
    static constexpr double SCALE_FACTOR_DPI_160 = 1;
    static constexpr double SCALE_FACTOR_DPI_240 = 2;
    static constexpr double SCALE_FACTOR_DPI_320 = 3;

    LevelFailView();
    ~LevelFailView() override;

    void inject(platform::Injector& injector) override;
    void postConstruct() override;
    std::any createReturnObject() override;

    /// The pictures' size factor for a density class and the screen's ratioMin.
    static double scaleFactorFor(double applicationDPI, double ratioMin);

    double scaleFactor() const { return m_scaleFactor; }
    double buttonScaleRatio() const { return m_buttonScaleRatio; }
    platform::Group* contentMask() const { return m_contentMask; }
    platform::Button* tryAgainButton() const { return m_tryAgainButton; }
    mobile::AnimatedSpriteSheet* splash() const { return m_splash; }
    platform::Sequence* creationEffect() const { return m_creationEffect.get(); }

    /// A tap on the screen or on the button: once.
    void onTryAgain();
    void onBackKeyPressed(platform::Event& e);

protected:
    void viewActivated() override;
    void viewCreated() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void buildEffect();
    void leave();

    mobile::IScaler* m_scaler = nullptr;
    double m_scaleFactor = 1;
    double m_buttonScaleRatio = 1;
    std::optional<ViewAction> m_returnObject;
    bool m_leaving = false;

    platform::Group* m_contentMask = nullptr;
    platform::Image* m_dog = nullptr;
    mobile::AnimatedSpriteSheet* m_splash = nullptr;
    platform::Button* m_tryAgainButton = nullptr;
    std::unique_ptr<platform::Sequence> m_creationEffect;
    std::vector<platform::ScopedListener> m_effectListeners;
};

} // namespace gorvix
