/*
 * Fetches one item's picture through an HTTP client, shows it as a child bitmap and reports clicks
 * and the first display to QVApps. load() starts only from NotStarted; onPicture() takes the
 * answer and ends in Loaded or in failed(). The display is reported once the picture is loaded and
 * the item is on stage, whichever comes last. The client is not owned, so load() and
 * cancelLoading() check its life token before using the pointer.
 */
#include "mobile/QVAppNetwork/AppInfo.h"

#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/QVAppNetwork/events/IOErrorEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Texture.h"
#include "platform/net/IHttpClient.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace mobile {

namespace {

// Repacks RGBA bytes into ARGB words: the bytes 10 20 30 FF (hex) become FF102030. Empty sizes and
// buffers shorter than pitch times height give null, which the caller treats as a failed load.
std::shared_ptr<platform::Texture> textureOf(const platform::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<size_t>(picture.pitch()) * picture.height)
        return nullptr;
    std::vector<std::uint32_t> argb(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &picture.rgba[i * 4];
        argb[i] =
            std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    try {
        auto texture = platform::Texture::create(picture.width, picture.height);
        texture->setPixels(argb);
        return texture;
    } catch (const std::exception&) {
        // Too big for a surface: shown as a picture that would not load.
        return nullptr;
    }
}

} // namespace

AppInfo::AppInfo(Data data, platform::IHttpClient* pictures)
    : m_data(std::move(data)), m_pictures(pictures) {
    if (m_pictures)
        m_picturesLife = m_pictures->lifeToken();
    // The picture is the whole item: a press anywhere on it is a press on the item.
    setMouseChildren(false);
    addEventListener(platform::MouseEvent::CLICK,
                     [this](platform::Event&) { QVApps::onClickAd(*this); });
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (isLoaded())
            reportDisplayOnce();
    });
}

AppInfo::~AppInfo() {
    cancelLoading();
}

void AppInfo::load(bool reportErrors) {
    if (m_state != State::NotStarted)
        return;
    m_state = State::Loading;
    m_reportErrors = reportErrors;
    // The address comes from the server; the client fetches only http and https addresses and
    // answers any other with a security error.
    if (!m_pictures || m_picturesLife.expired()) {
        failed();
        return;
    }
    // One listener serves all three outcomes; onPicture() tells them apart by the event's type.
    auto listener = [this](platform::Event& e) { onPicture(static_cast<platform::HttpEvent&>(e)); };
    m_onComplete = platform::ScopedListener(*m_pictures, platform::HttpEvent::COMPLETE, listener);
    m_onIoError = platform::ScopedListener(*m_pictures, platform::HttpEvent::IO_ERROR, listener);
    m_onSecurityError =
        platform::ScopedListener(*m_pictures, platform::HttpEvent::SECURITY_ERROR, listener);
    m_request = m_pictures->getPicture(m_data.picture_url);
}

// Returns nothing on success, otherwise the reason. After a cancel the state is NotStarted, so
// load() may run again; after a failure no request is held, so this changes nothing and the item
// stays unloadable.
std::optional<std::string> AppInfo::cancelLoading() {
    if (m_state != State::Loading || !m_request)
        return std::string("No picture load is in progress");
    bool cancelled = !m_picturesLife.expired() && m_pictures->cancel(*m_request);
    stopListening();
    m_state = State::NotStarted;
    if (!cancelled)
        return std::string("The picture request had already ended");
    return std::nullopt;
}

void AppInfo::stopListening() {
    m_request.reset();
    m_onComplete.reset();
    m_onIoError.reset();
    m_onSecurityError.reset();
}

void AppInfo::onPicture(platform::HttpEvent& event) {
    // The client also announces the answers to other requests, so only the event with this item's
    // id is taken.
    if (!m_request || event.requestId() != *m_request)
        return;
    stopListening();
    std::shared_ptr<platform::Texture> texture;
    if (event.type() == platform::HttpEvent::COMPLETE && event.picture)
        texture = textureOf(*event.picture);
    if (!texture) {
        failed();
        return;
    }
    removeChildren();
    addChild(std::make_unique<platform::Bitmap>(std::move(texture)));
    // State and child are in place before QVApps and the LOADED listeners are told, so they find
    // the item complete.
    m_state = State::Loaded;
    if (isOnStage())
        reportDisplayOnce();
    dispatchEvent(platform::Event(LOADED));
}

void AppInfo::failed() {
    // Stays in the loading state: a picture that failed is not fetched again.
    if (m_reportErrors)
        dispatchEvent(IOErrorEvent(LOAD_ERROR_TEXT));
}

void AppInfo::reportDisplayOnce() {
    if (m_displayReported)
        return;
    // Set before the call, so a display report that leads back here is not sent twice.
    m_displayReported = true;
    QVApps::onDisplayAd(*this);
}

} // namespace mobile
