#pragma once
// What the popup and secondary-screen scenes share: a UI on the runtime's stage, wired by a bean
// container holding a scaler at the stage's ratio and game data on a scratch store, the picture
// registry and the screens' button styles. Lives as long as the snapshot run.

#include "games/gorvix/data/GameData.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "mobile/lib/PictureLibrary.h"
#include "mobile/util/IScaler.h"
#include "platform/app/Runtime.h"
#include "platform/inject/Injector.h"
#include "platform/storage/StoreRegistry.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigatorApplication.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace gorvix::snap {

/// Ratios of the runtime's stage against the 800 x 480 design canvas.
class StageScaler : public mobile::IScaler {
public:
    StageScaler(double w, double h) : m_w(w), m_h(h) {}
    double ratioX() const override { return m_w / 800; }
    double ratioY() const override { return m_h / 480; }
    double ratioMax() const override { return std::max(ratioX(), ratioY()); }
    double ratioMin() const override { return std::min(ratioX(), ratioY()); }
    double maxSize() const override { return std::max(m_w, m_h); }
    double ratioDPI() const override { return 1; }
    double width() const override { return m_w; }
    double height() const override { return m_h; }
    double diagonalInches() const override { return 5; }
    double applicationDPI() const override { return 160; }

private:
    double m_w, m_h;
};

struct ScreensSnapBed {
    platform::Runtime& runtime;
    platform::EventDispatcher shared;
    platform::StoreRegistry stores{std::filesystem::temp_directory_path() / "gorvix-snap-screens"};
    platform::Injector injector{shared};
    mobile::PictureLibrary pictures;
    std::unique_ptr<platform::UIContext> ui;

    explicit ScreensSnapBed(platform::Runtime& rt) : runtime(rt), pictures(rt.textures()) {
        double w = rt.stage().stageWidth(), h = rt.stage().stageHeight();
        injector.declare<StageScaler, mobile::IScaler>(
            "scaler", [w, h] { return std::make_unique<StageScaler>(w, h); });
        injector.declare<GameData, IGameData>(
            "gameData", [this] { return std::make_unique<GameData>(stores, shared); });
        injector.build();
        ui = std::make_unique<platform::UIContext>(rt, &injector);
        ui->setPictureResolver(pictures.resolver());
        ScreenButtonStyles::install(ui->styles());
        rt.stage().setColor(0x1b1410);
    }
    /// Shows `first` as the navigator's first view (pushed with `data`) on the whole stage.
    platform::ViewNavigatorApplication* showScreen(platform::ViewClass first, std::any data = {}) {
        return runtime.stage().addChild(std::make_unique<platform::ViewNavigatorApplication>(
            std::move(first), std::move(data)));
    }

    /// A bed for the rest of the run: the scene returns before the frames are stepped, and the
    /// runtime is gone before statics are destroyed, so the bed is kept (still reachable) until
    /// the process ends instead of being torn down after its stage.
    static ScreensSnapBed& start(platform::Runtime& rt) {
        static ScreensSnapBed* bed = std::make_unique<ScreensSnapBed>(rt).release();
        return *bed;
    }
};

} // namespace gorvix::snap
