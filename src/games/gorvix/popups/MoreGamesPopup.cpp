/*
 * Requests a list of promoted apps once the popup has its size, then adds each entry to the column
 * when its picture has loaded. Ownership moves along that path: the answer gives the entries to
 * m_asked, and onLoaded moves each one into a wrapper on display, leaving a null slot behind.
 * m_askedView and m_shown only point at them. close sets m_closed, which the callbacks check
 * before doing anything else of note.
 */
#include "games/gorvix/popups/MoreGamesPopup.h"

#include "games/gorvix/skins/MoreGamesPopupSkin.h"
#include "mobile/QVAppNetwork/IAppInfo.h"
#include "mobile/QVAppNetwork/QVAdTypes.h"
#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "mobile/util/IScaler.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace gorvix {

using namespace platform;

MoreGamesPopup::MoreGamesPopup() {
    setSkinClass({"MoreGamesPopupSkin", [] { return std::make_unique<MoreGamesPopupSkin>(); }});
    auto column = std::make_unique<VerticalLayout>();
    column->gap = COLUMN_GAP;
    column->paddingLeft = column->paddingRight = COLUMN_PADDING;
    column->horizontalAlign = Align::Center;
    setLayout(std::move(column));
    // The request waits for this event because its size is worked out from the popup's final width
    // and height.
    addEventListener(UIComponent::CREATION_COMPLETE, [this](Event& e) {
        if (e.target() == this)
            onCreationComplete();
    });
}

MoreGamesPopup::~MoreGamesPopup() {
    stopListening();
}

void MoreGamesPopup::inject(Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
}

void MoreGamesPopup::createChildren() {
    GenericPopup::createChildren();
    auto label = std::make_unique<Label>(LOADING_TEXT);
    label->setName("loadingLabel");
    label->setStyle("fontSize", 20.0);
    label->setStyle("color", double(0x3B2A1A));
    m_loadingLabel = addElement(std::move(label));
}

// For a popup of 600 x 900 the margins are 10 + 80 = 90 and 60 + 120 = 180, so the result is 510
// wide and (900 - 180) / 6 = 120 high.
std::pair<unsigned, unsigned> MoreGamesPopup::requestSize(double width, double height) {
    double hMargins = 10 + 2 * width / 15;
    double vMargins = 60 + 2 * height / 15;
    double w = std::trunc(width - hMargins);
    double h = std::trunc((height - vMargins) / 6);
    // A popup smaller than its margins would ask for a wrapped-around size.
    return {unsigned(std::max(0.0, w)), unsigned(std::max(0.0, h))};
}

void MoreGamesPopup::onCreationComplete() {
    if (m_closed)
        return;
    // Listening starts before the request, so an answer sent during the call itself is not missed.
    m_appList = ScopedListener(appsDispatcher(), mobile::QVAppListEvent::APP_LIST,
                               [this](Event& e) { onAppList(e); });
    auto [w, h] = requestSize(width(), height());
    requestApps(w, h);
}

EventDispatcher& MoreGamesPopup::appsDispatcher() {
    return mobile::QVApps::dispatcher();
}

void MoreGamesPopup::requestApps(unsigned width, unsigned height) {
    mobile::QVApps::getAds(mobile::QVAdTypes::TopPage, COUNT, width, height);
}

void MoreGamesPopup::onAppList(Event& e) {
    // Only the first answer is used; later ones find no listener.
    m_appList.reset();
    if (m_closed)
        return;
    // An event of another type leaves the list empty and ends in the no-games text, as does a list
    // holding only nulls.
    auto* answer = dynamic_cast<mobile::QVAppListEvent*>(&e);
    std::vector<std::unique_ptr<mobile::IAppInfo>> apps;
    if (answer)
        apps = answer->takeApps();
    std::erase(apps, nullptr);
    if (apps.empty()) {
        if (m_loadingLabel)
            m_loadingLabel->setText(NO_GAMES_TEXT);
        return;
    }
    m_asked = std::move(apps);
    m_askedView.clear();
    for (auto& app : m_asked)
        m_askedView.push_back(app.get());
    // Walks the plain pointers, not m_asked: an entry that reports LOADED from inside load() has
    // its slot emptied at once. For the same reason the listener is attached before load().
    for (mobile::IAppInfo* app : m_askedView) {
        m_loadedListeners.emplace_back(*app, mobile::IAppInfo::LOADED,
                                       [this, app](Event&) { onLoaded(app); });
        app->load(false);
    }
}

void MoreGamesPopup::onLoaded(mobile::IAppInfo* app) {
    if (m_closed)
        return;
    auto owned = std::find_if(m_asked.begin(), m_asked.end(),
                              [app](const auto& p) { return p.get() == app; });
    // A second LOADED from the same entry ends here, since its slot became null when it was first
    // shown.
    if (owned == m_asked.end())
        return; // already shown
    if (m_shown.empty() && m_loadingLabel) {
        removeElement(m_loadingLabel);
        m_loadingLabel = nullptr;
    }
    m_shown.push_back(app);
    double widest = 0, total = 0;
    for (mobile::IAppInfo* shown : m_shown) {
        widest = std::max(widest, double(shown->imageWidth()));
        total += shown->imageHeight();
    }
    // Gaps lie only between entries: pictures 100 and 120 high need 100 + 120 + 8 = 228. The size
    // is set anew from all shown entries each time.
    total += COLUMN_GAP * double(m_shown.size() - 1);
    contentGroup()->setSize(widest + 2 * COLUMN_PADDING, total);

    auto wrapper = std::make_unique<UIComponent>();
    wrapper->setName("entry");
    wrapper->setSize(app->imageWidth(), app->imageHeight());
    app->setContext(CONTEXT);
    std::unique_ptr<mobile::IAppInfo> entry = std::move(*owned);
    entry->setPosition(0, 0);
    wrapper->addChild(std::move(entry));
    addElement(std::move(wrapper));
}

void MoreGamesPopup::stopListening() {
    m_appList.reset();
    m_loadedListeners.clear();
}

void MoreGamesPopup::close() {
    m_closed = true;
    stopListening();
    // Null slots belong to entries already on show, so only those still waiting are cancelled.
    for (auto& app : m_asked)
        if (app)
            app->cancelLoading();
    removeFromPopUpLayer();
}

} // namespace gorvix
