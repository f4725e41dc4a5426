// Scenes of the popups over the main menu of the whole program: "popup-adsfree",
// "popup-rate", "popup-hint [N]" (the hint of level N, 4 by default) and "popup-moregames
// [loading|empty]" (three entries by default). Step 60 frames or more to see the panels after
// their opening swing.
#include "snap/SnapApp.h"

#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/popups/RatePopup.h"
#include "mobile/QVAppNetwork/IAppInfo.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "snap/SceneRegistry.h"

#include <string>

using namespace gorvix;

namespace {

/// The program on its main menu, over which the popup opens.
platform::DisplayObject& behind(snap::SceneContext& ctx) {
    return snap::startSnapApp(ctx).application();
}

/// A promoted app whose picture is a coloured banner.
class BannerApp : public mobile::IAppInfo {
public:
    BannerApp(int w, int h, std::uint32_t argb) : m_w(w), m_h(h) {
        auto t = platform::Texture::create(w, h, argb);
        t->fillRect({6, 6, double(w - 12), double(h - 12)}, argb | 0x00303030);
        m_bitmap = addChild(std::make_unique<platform::Bitmap>(t));
        m_bitmap->setVisible(false);
    }
    void load(bool) override {
        m_bitmap->setVisible(true);
        dispatchEvent(platform::Event(LOADED));
    }
    std::optional<std::string> cancelLoading() override { return std::nullopt; }
    bool isLoaded() const override { return m_bitmap->visible(); }
    int imageWidth() const override { return m_w; }
    int imageHeight() const override { return m_h; }
    const std::string& context() const override { return m_context; }
    void setContext(std::string c) override { m_context = std::move(c); }

private:
    int m_w, m_h;
    platform::Bitmap* m_bitmap;
    std::string m_context;
};

/// The more-games popup answered at once by the scene, not by the network.
class SnapMoreGames : public MoreGamesPopup {
public:
    explicit SnapMoreGames(std::string mode) : m_mode(std::move(mode)) {}

protected:
    platform::EventDispatcher& appsDispatcher() override { return m_network; }
    void requestApps(unsigned w, unsigned h) override {
        if (m_mode == "loading")
            return;
        std::vector<std::unique_ptr<mobile::IAppInfo>> apps;
        if (m_mode != "empty")
            for (std::uint32_t c : {0xFFC0392Bu, 0xFF27AE60u, 0xFF2980B9u})
                apps.push_back(std::make_unique<BannerApp>(int(w), int(h), c));
        mobile::QVAppListEvent e(std::move(apps), 0, "", nullptr);
        m_network.dispatchEvent(e);
    }

private:
    std::string m_mode;
    platform::EventDispatcher m_network;
};

} // namespace

GORVIX_SNAP_SCENE(popupAdsFree, "popup-adsfree", "the ad-free edition offer over a screen") {
    GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), behind(ctx));
}

GORVIX_SNAP_SCENE(popupRate, "popup-rate", "the rate-the-app prompt over a screen") {
    GenericPopup::open(std::make_unique<RatePopup>(), behind(ctx));
}

GORVIX_SNAP_SCENE(popupHint, "popup-hint", "the hint popup of level N (default 4)") {
    platform::DisplayObject& over = behind(ctx);
    Level4Hint::setGameHooks({{}, {}, [] { return true; }});
    Level4Hint::levelCheck(ctx.args.empty() ? 4 : std::stod(ctx.args[0]));
    GenericPopup::open(std::make_unique<Level4Hint>(), over);
}

GORVIX_SNAP_SCENE(popupMoreGames, "popup-moregames",
                  "the more-games list: three entries, or 'loading' / 'empty'") {
    GenericPopup::open(std::make_unique<SnapMoreGames>(ctx.args.empty() ? "" : ctx.args[0]),
                       behind(ctx));
}
