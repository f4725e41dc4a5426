#pragma once

#include "mobile/QVAppNetwork/IAppInfo.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class IHttpClient;
}

namespace mobile {

/// A promoted app from the service's list. Its picture, once fetched, is its only content, shown
/// at the picture's own size at the top-left corner; the item then takes the clicks on it. Its
/// display is reported once, when it is loaded and on the stage, whichever comes last.
class AppInfo final : public IAppInfo {
public:
    static constexpr const char* LOAD_ERROR_TEXT = "Could not load application image";

    /// What the server says about the app.
    struct Data {
        std::string id;
        int type = 0;
        std::string picture_url;
        std::string onclick_url;
        int app_id = 0;
        int w = 0;
        int h = 0;
    };

    /// Pictures come through `pictures`; without a client every load fails.
    AppInfo(Data data, platform::IHttpClient* pictures);
    ~AppInfo() override;

    void load(bool reportErrors = false) override;
    std::optional<std::string> cancelLoading() override;
    bool isLoaded() const override { return m_state == State::Loaded; }
    int imageWidth() const override { return m_data.w; }
    int imageHeight() const override { return m_data.h; }
    const std::string& context() const override { return m_context; }
    void setContext(std::string context) override { m_context = std::move(context); }

    const std::string& id() const { return m_data.id; }
    int type() const { return m_data.type; }
    const std::string& picture_url() const { return m_data.picture_url; }
    const std::string& onclick_url() const { return m_data.onclick_url; }
    int app_id() const { return m_data.app_id; }

private:
    enum class State { NotStarted, Loading, Loaded };

    void onPicture(platform::HttpEvent& event);
    void failed();
    void stopListening();
    void reportDisplayOnce();

    Data m_data;
    platform::IHttpClient* m_pictures;
    std::weak_ptr<const bool> m_picturesLife;
    State m_state = State::NotStarted;
    bool m_reportErrors = false;
    bool m_displayReported = false;
    std::string m_context;
    std::optional<platform::RequestId> m_request;
    platform::ScopedListener m_onComplete;
    platform::ScopedListener m_onIoError;
    platform::ScopedListener m_onSecurityError;
};

} // namespace mobile
