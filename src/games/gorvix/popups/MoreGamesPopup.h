#pragma once

#include "games/gorvix/popups/GenericPopup.h"
#include "platform/inject/IInjectable.h"

#include <memory>
#include <vector>

namespace mobile {
class IAppInfo;
class IScaler;
} // namespace mobile
namespace platform {
class Label;
}

namespace gorvix {

/// The more-games list: asks the maker's network for six promoted apps sized to fit the
/// popup, and shows each in a column as soon as its picture arrives, in arrival order. Until
/// the first picture arrives a loading text shows; an empty or failed answer says "There are
/// no available Games!". A tap anywhere on the panel closes it (a tap on an entry opens the
/// entry's page first). Once closed, late answers and pictures are ignored.
class MoreGamesPopup : public GenericPopup, public platform::IInjectable {
public:
    static constexpr const char* LOADING_TEXT = "Loading games\u2026";
    static constexpr const char* NO_GAMES_TEXT = "There are no available Games!";
    static constexpr const char* CONTEXT = "More Games";
    static constexpr unsigned COUNT = 6;
    static constexpr double COLUMN_GAP = 8;
    static constexpr double COLUMN_PADDING = 10;

    MoreGamesPopup();
    ~MoreGamesPopup() override;

    void inject(platform::Injector& injector) override;

    /// Takes the popup off the popup layer and stops listening for answers and pictures.
    void close();

    platform::Label* loadingLabel() const { return m_loadingLabel; }
    /// The entries of the answer, in its order.
    const std::vector<mobile::IAppInfo*>& appsAsked() const { return m_askedView; }
    /// The entries on show, in the order their pictures arrived.
    const std::vector<mobile::IAppInfo*>& appsShown() const { return m_shown; }

    /// The size asked for: w = W - (10 + 2W/15), h = (H - (60 + 2H/15)) / 6, fractions dropped,
    /// never below 0 (a 0 asks for the screen's size).
    static std::pair<unsigned, unsigned> requestSize(double width, double height);

protected:
    void backKeyPressed() override { close(); }
    void createChildren() override;
    /// Where the answer comes from, and the request (the maker's network; tests answer by
    /// hand).
    virtual platform::EventDispatcher& appsDispatcher();
    virtual void requestApps(unsigned width, unsigned height);

private:
    void onCreationComplete();
    void onAppList(platform::Event& e);
    void onLoaded(mobile::IAppInfo* app);
    void stopListening();

    mobile::IScaler* m_scaler = nullptr;
    platform::Label* m_loadingLabel = nullptr;
    std::vector<std::unique_ptr<mobile::IAppInfo>> m_asked;
    std::vector<mobile::IAppInfo*> m_askedView;
    std::vector<mobile::IAppInfo*> m_shown;
    platform::ScopedListener m_appList;
    std::vector<platform::ScopedListener> m_loadedListeners;
    bool m_closed = false;
};

} // namespace gorvix
