#pragma once

#include "mobile/QVAppNetwork/IAppInfo.h"
#include "mobile/QVAppNetwork/events/QVOperationResultEvent.h"

#include <memory>
#include <vector>

namespace mobile {

/// The promoted apps the service offered, empty on any error. The items are display objects:
/// the listener that shows them takes them out of the event.
class QVAppListEvent : public QVOperationResultEvent {
public:
    static constexpr const char* APP_LIST = "app_list";

    QVAppListEvent(std::vector<std::unique_ptr<IAppInfo>> apps, int errCode, std::string errMessage,
                   nlohmann::json data)
        : QVOperationResultEvent(APP_LIST, errCode, std::move(errMessage), std::move(data)),
          m_apps(std::move(apps)) {}

    const std::vector<std::unique_ptr<IAppInfo>>& apps() const { return m_apps; }
    /// Hands the items over; the event holds none afterwards.
    std::vector<std::unique_ptr<IAppInfo>> takeApps() { return std::move(m_apps); }

private:
    std::vector<std::unique_ptr<IAppInfo>> m_apps;
};

} // namespace mobile
