#pragma once
// A headless stage for the popups and secondary screens: the shipped assets and their picture
// registry, the screens' button styles, and a bean container holding a fixed-ratio scaler and
// the real game data on a temporary store, announcing on the shared dispatcher.

#include "games/gorvix/data/GameData.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "mobile/lib/PictureLibrary.h"
#include "mobile/util/IScaler.h"
#include "platform/display/TextureCache.h"
#include "platform/inject/Injector.h"
#include "platform/ui/UIContext.h"
#include "support/GameDataTestBed.h"
#include "support/UiHarness.h"

#include <memory>

namespace testsupport {

/// Ratios fixed by the test.
class FixedScaler : public mobile::IScaler {
public:
    double ratio = 1;
    double w = 800, h = 480;
    double ratioX() const override { return ratio; }
    double ratioY() const override { return ratio; }
    double ratioMax() const override { return ratio; }
    double ratioMin() const override { return ratio; }
    double maxSize() const override { return std::max(w, h); }
    double ratioDPI() const override { return 1; }
    double width() const override { return w; }
    double height() const override { return h; }
    double diagonalInches() const override { return 5; }
    double applicationDPI() const override { return 160; }
};

struct PopupsTestBed {
    GameDataTestBed data;
    platform::Injector injector{data.shared};
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
    mobile::PictureLibrary pictures{textures};
    std::unique_ptr<uitest::UiHarness> h;

    PopupsTestBed() {
        injector.declare<FixedScaler, mobile::IScaler>(
            "scaler", [] { return std::make_unique<FixedScaler>(); });
        injector.declare<gorvix::GameData, gorvix::IGameData>("gameData", [this] {
            return std::make_unique<gorvix::GameData>(*data.stores, data.shared);
        });
        injector.build();
        h = std::make_unique<uitest::UiHarness>(&textures, &injector);
        h->ui->setPictureResolver(pictures.resolver());
        gorvix::ScreenButtonStyles::install(h->ui->styles());
    }
    ~PopupsTestBed() { h.reset(); }

    platform::EventDispatcher& shared() { return data.shared; }
    gorvix::IGameData& gameData() { return injector.get<gorvix::IGameData>(); }
    FixedScaler& scaler() { return injector.get<FixedScaler>(); }
    platform::Stage& stage() { return h->stage; }
    platform::UIContext& ui() { return *h->ui; }
    void frame() { h->frame(); }
    void frames(int n) { h->frames(n); }
    /// Taps the middle of an object on the stage.
    void tapOn(const platform::DisplayObject& o) {
        platform::Rect b = o.getBounds(&h->stage);
        h->tap(b.x + b.width / 2, b.y + b.height / 2);
    }
};

} // namespace testsupport
