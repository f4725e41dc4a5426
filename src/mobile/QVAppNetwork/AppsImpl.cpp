/*
 * Talks to the cross-promotion and rewards service over a JSON-RPC client and turns its replies
 * into events. A list request made without a session waits in m_getAdsParams while a connect call
 * runs, and goes out signed once the session id arrives. Replies enter through onResult, which
 * picks the handler by pending request id, or by user data for the connect reply. Display and
 * click reports need the session and are dropped without it; the reward calls do not, and share a
 * cached state. Server fields pass through tolerant readers, so a missing one becomes an empty
 * text or 0.
 */
#include "mobile/QVAppNetwork/AppsImpl.h"

#include "mobile/QVAppNetwork/AppInfo.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/JSONRpcResult.h"
#include "mobile/QVAppNetwork/events/JSONRpcEvent.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesResultEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesStatusEvent.h"
#include "mobile/QVAppNetwork/util/DeviceInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/net/WebUrl.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace mobile {

namespace {

using nlohmann::json;

const char* const NO_SESSION_TEXT = "Server did not start a cross-promotion session";
const char* const NOOK_MARK = "nookId=";

// A missing member and a non-object both give null, so lookups can be chained without checks: a
// device record lacking screen_resolution gives null for xRes as well, which intOf reads as 0. The
// result is a copy, independent of the object.
json member(const json& object, const char* name) {
    if (object.is_object()) {
        auto it = object.find(name);
        if (it != object.end())
            return *it;
    }
    return json();
}

// A server value read as text; absent and null read as empty.
std::string textOf(const json& value) {
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    // Booleans are spelled out here because makeString turns them into an empty text.
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    // A whole number held as floating point loses its fraction: an id sent as 5.0 reads as "5".
    if (value.is_number())
        return BaseRemoteService::makeString(value);
    return value.dump();
}

// A server value read as an integer: numbers are truncated, texts read by their leading sign and
// digits; anything else is 0.
int intOf(const json& value) {
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_boolean()) {
        number = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        size_t i = 0;
        // Leading spaces and one sign are skipped, then digits are read up to the first other
        // character: " -12px" gives -12, "3.9" gives 3 and "abc" gives 0.
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        // The cap keeps a long run of digits finite. It lies far beyond the range of int, so the
        // clamp at the end still turns such a text into INT_MAX, or INT_MIN when negative.
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            number = std::min(number * 10 + (s[i] - '0'), 1e12);
        number = negative ? -number : number;
    }
    if (!std::isfinite(number))
        return 0;
    // Converting a double outside int's range is undefined in C++, so the value is clamped before
    // the cast.
    return static_cast<int>(std::clamp(std::trunc(number), double(INT_MIN), double(INT_MAX)));
}

// "available" counts as false only when it equals false: false, 0 or the empty text.
bool equalsFalse(const json& value) {
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_number())
        return value.get<double>() == 0;
    if (value.is_string())
        return value.get_ref<const std::string&>().empty();
    // Null ends here too, so a reward reply that lacks "available" counts as available.
    return false;
}

// Overwrites a secret held in a JSON text before the value goes away.
void forgetText(json& value) {
    if (!value.is_string())
        return;
    auto& text = value.get_ref<std::string&>();
    // The writes go through volatile so that the compiler may not drop them as dead stores. They
    // come before clear(), which sets the length to 0 and would leave the loop nothing to
    // overwrite.
    for (auto& c : text)
        const_cast<volatile char&>(c) = '\0';
    text.clear();
}

} // namespace

AppsImpl::AppsImpl(IJSONRpcProxy& proxy, AppsCollaborators collaborators)
    : m_proxy(proxy), m_proxyLife(proxy.lifeToken()), m_collaborators(std::move(collaborators)),
      m_cachedIncentivesState(QVIncentivesStatusEvent::STATUS_UNKNOWN) {
    // The client is shared, so replies to calls made by others can arrive here too; onResult has
    // to recognise its own.
    m_onResult =
        platform::ScopedListener(m_proxy, JSONRpcEvent::JSONRPC_RESULT, [this](platform::Event& e) {
            onResult(static_cast<JSONRpcEvent&>(e));
        });
}

AppsImpl::~AppsImpl() = default;

void AppsImpl::setCollaborators(AppsCollaborators collaborators) {
    m_collaborators = std::move(collaborators);
}

// A picture of 320 by 480 gives 480 * 65536 + 320 = 31457600. Bits above the low 16 are lost, so a
// side of 65536 packs as 0.
std::uint32_t AppsImpl::adSize(unsigned width, unsigned height) {
    return (std::uint32_t(height) & 0xFFFF) << 16 | (std::uint32_t(width) & 0xFFFF);
}

json AppsImpl::signedParams(json params) const {
    // The signature must cover the parameters without "hmac3" itself. This line relies on the
    // C++17 rule that the right side of an assignment is evaluated first; were the member created
    // earlier, its name would become part of the signed text.
    params["hmac3"] = BaseRemoteService::getHmac(params);
    return params;
}

void AppsImpl::getAds(unsigned adType, unsigned count, unsigned width, unsigned height,
                      const json& userData) {
    GetAdsParams params{adType, count, width, height, userData};
    if (m_getAdsParams) {
        // Still connecting: only the newest request is sent once the session is there.
        m_getAdsParams = std::move(params);
        return;
    }
    if (connected()) {
        requestAds(params);
        return;
    }
    // Stored before connecting, so the parameters are in place when the reply is handled and
    // further getAds calls can tell that a connection is already being made.
    m_getAdsParams = std::move(params);
    connect();
}

void AppsImpl::connect() {
    json params = {{"appId", BaseRemoteService::appId()},
                   {"device_info", BaseRemoteService::deviceInfo()}};
    // The id of this call is not kept; onResult knows the reply by its user data instead.
    m_proxy.call("Ads.kelmoConnect", json::array({signedParams(std::move(params))}), false,
                 CONNECT_USER_DATA);
}

void AppsImpl::requestAds(const GetAdsParams& params) {
    unsigned width = params.width;
    unsigned height = params.height;
    // A zero side means the device's own screen size, and each side is filled separately: 0 by 50
    // on a screen with xRes 320 asks for 320 by 50. The device record is only built when a side is
    // missing.
    if (width == 0 || height == 0) {
        json screen = member(BaseRemoteService::deviceInfo(), "screen_resolution");
        if (width == 0)
            width = static_cast<unsigned>(intOf(member(screen, "xRes")));
        if (height == 0)
            height = static_cast<unsigned>(intOf(member(screen, "yRes")));
    }
    json request = {{"count", params.count},
                    {"ad_size", adSize(width, height)},
                    {"ad_type", params.adType},
                    {"sessionId", *m_sessionId}};
    // The id is known only when call() returns, so the reply has to be dispatched after that to be
    // matched. Callers must make sure of a session first, as its id is dereferenced above.
    m_pendingAppsRequestID = m_proxy.call(
        "Ads.getAds", json::array({signedParams(std::move(request))}), false, params.userData);
}

json AppsImpl::report(const AppInfo& item) {
    json adInfo = {{"id", item.id()},
                   {"ad_type", item.type()},
                   {"picture_url", item.picture_url()},
                   {"onclick_url", item.onclick_url()},
                   {"app_id", item.app_id()}};
    // The number is used and then advanced: if the session began with 7, the first report carries
    // 7 and the next 8. The session id is dereferenced unchecked, so both callers test connected()
    // beforehand.
    json params = {{"adInfo", std::move(adInfo)},
                   {"sessionId", *m_sessionId},
                   {"uniqueNumber", m_uniqueNumber++},
                   {"ctx", item.context()}};
    return signedParams(std::move(params));
}

void AppsImpl::onDisplayAd(const AppInfo& item) {
    if (!connected())
        return;
    m_proxy.call("Ads.onDisplayAds", json::array({report(item)}));
}

void AppsImpl::onClickAd(const AppInfo& item) {
    if (!connected())
        return;
    // Built before the interval check, so a click that is then held back has still opened its
    // target and used up a unique number.
    json params = report(item);
    openTarget(item.onclick_url());

    if (m_collaborators.clock) {
        std::int64_t now = m_collaborators.clock->epochMs();
        auto previous = m_lastClickedAds.find(item.id());
        // With clicks at 0, 6000 and 12000 ms only the first is reported, as each later one
        // follows its predecessor by less than 10000 ms. Times are kept by item id, so two items
        // with the same id share them.
        bool tooSoon = previous != m_lastClickedAds.end() && now - previous->second < MIN_CLICK_IVL;
        // Measured from the previous click, reported or not: steady clicking is never counted.
        m_lastClickedAds[item.id()] = now;
        if (tooSoon)
            return;
    }
    m_proxy.call("Ads.onClickAd", json::array({std::move(params)}));
}

void AppsImpl::openTarget(const std::string& onclickUrl) {
    // A link with the mark goes to the store and not to the browser. Everything after the mark is
    // handed over: a link ending in nookId=123 gives "123".
    auto mark = onclickUrl.find(NOOK_MARK);
    if (mark != std::string::npos) {
        // The id is handed over as a value, never as part of an address or a command line.
        std::string ean = onclickUrl.substr(mark + std::char_traits<char>::length(NOOK_MARK));
        try {
            if (m_collaborators.openStore)
                m_collaborators.openStore(ean);
            else
                DeviceInfo::goToNookStore(ean);
        } catch (...) {
            // The store page is a courtesy; the click has been counted anyway.
        }
        return;
    }
    // Server-supplied: only web addresses are opened.
    if (!m_collaborators.openUrl || !platform::WebUrl::isHttpOrHttps(onclickUrl))
        return;
    // The closure owns copies of the opener and the address and does not capture this, so a
    // delayed opening still works after the collaborators are replaced or this client is
    // destroyed. Exceptions stop inside it; when it runs at once, the click report still follows.
    auto open = [opener = m_collaborators.openUrl, onclickUrl] {
        try {
            opener(onclickUrl);
        } catch (...) {
        }
    };
    if (m_collaborators.scheduler)
        m_collaborators.scheduler->setTimeout(OPEN_DELAY_MS, open);
    else
        open();
}

void AppsImpl::getIncentivesStatus(const json& userData) {
    // A known state is answered without a server call, and the event is dispatched before this
    // method returns, so the listener must be attached beforehand.
    if (m_cachedIncentivesState != QVIncentivesStatusEvent::STATUS_UNKNOWN) {
        QVIncentivesStatusEvent event(m_cachedIncentivesState, m_cachedIncentivesReward,
                                      QVOperationResultEvent::ERR_NOERR, "",
                                      JSONRpcResult::normaliseUserData(userData));
        dispatchEvent(event);
        return;
    }
    json params =
        json::array({BaseRemoteService::appId(), member(BaseRemoteService::deviceInfo(), "uuid")});
    m_pendingIncentivesStatusRequestID =
        m_proxy.call("Incentives.getRewardInfo", params, false, userData);
}

void AppsImpl::getIncentivesReward(const std::string& userId, const std::string& password,
                                   const json& userData) {
    json params = json::array({json::object()});
    // A reference to the element inside params, not a copy, so the wipe at the end reaches the
    // password held there.
    json& claim = params[0];
    claim["appId"] = BaseRemoteService::appId();
    claim["userId"] = userId;
    claim["deviceId"] = member(BaseRemoteService::deviceInfo(), "uuid");
    claim["password"] = password;
    // Signed while the password is still present and before "hmac3" exists, since both would
    // change the signed text.
    claim["hmac3"] = BaseRemoteService::getHmac(claim);
    m_pendingIncentivesRewardRequestID =
        m_proxy.call("Incentives.getReward", params, false, userData);
    // The request text has been handed to the transport; the client keeps no copy.
    forgetText(claim["password"]);
}

void AppsImpl::onResult(const JSONRpcEvent& event) {
    const std::string& id = event.id();
    // An empty pending id equals no text, so a kind with nothing outstanding is passed over. Each
    // field holds just the latest request of its kind. The connect reply is accepted only while
    // there is no session.
    if (m_pendingAppsRequestID == id)
        answerAds(event);
    else if (m_pendingIncentivesStatusRequestID == id)
        answerStatus(event);
    else if (m_pendingIncentivesRewardRequestID == id)
        answerReward(event);
    else if (!connected() && event.result().userData() == CONNECT_USER_DATA)
        answerConnect(event);
}

void AppsImpl::answerAds(const JSONRpcEvent& event) {
    // Cleared before the event goes out, so a listener that calls getAds again from its handler
    // keeps the new request's id.
    m_pendingAppsRequestID.reset();
    const IJSONRpcResult& result = event.result();
    std::vector<std::unique_ptr<IAppInfo>> apps;
    if (!result.isSuccess()) {
        QVAppListEvent answer(std::move(apps), QVOperationResultEvent::errorCodeFor(result.code()),
                              result.message().value_or(""), result.userData());
        dispatchEvent(answer);
        return;
    }
    // A successful reply whose data is not an array is answered as an empty list without an error.
    if (result.data().is_array()) {
        for (const json& element : result.data()) {
            AppInfo::Data data;
            data.id = textOf(member(element, "id"));
            data.type = intOf(member(element, "ad_type"));
            data.picture_url = textOf(member(element, "picture_url"));
            data.onclick_url = textOf(member(element, "onclick_url"));
            data.app_id = intOf(member(element, "app_id"));
            data.w = intOf(member(element, "width"));
            data.h = intOf(member(element, "height"));
            apps.push_back(std::make_unique<AppInfo>(std::move(data), m_collaborators.pictures));
        }
    }
    QVAppListEvent answer(std::move(apps), QVOperationResultEvent::ERR_NOERR, "",
                          result.userData());
    dispatchEvent(answer);
}

void AppsImpl::answerStatus(const JSONRpcEvent& event) {
    m_pendingIncentivesStatusRequestID.reset();
    const IJSONRpcResult& result = event.result();
    if (!result.isSuccess()) {
        QVIncentivesStatusEvent answer(QVIncentivesStatusEvent::STATUS_UNKNOWN, nullptr,
                                       QVOperationResultEvent::errorCodeFor(result.code()),
                                       result.message().value_or(""), result.userData());
        dispatchEvent(answer);
        return;
    }
    // The cache changes only on a successful reply; a failure is reported as unknown but leaves an
    // earlier state in place.
    json reward = member(result.data(), "reward");
    if (!reward.is_null()) {
        m_cachedIncentivesState = equalsFalse(member(result.data(), "available"))
                                      ? QVIncentivesStatusEvent::STATUS_TAKEN
                                      : QVIncentivesStatusEvent::STATUS_AVAILABLE;
        m_cachedIncentivesReward = std::move(reward);
    } else {
        // An unknown state is not served from the cache, so the next status request asks the
        // server again.
        m_cachedIncentivesState = QVIncentivesStatusEvent::STATUS_UNKNOWN;
        m_cachedIncentivesReward = json::object();
    }
    QVIncentivesStatusEvent answer(m_cachedIncentivesState, m_cachedIncentivesReward,
                                   QVOperationResultEvent::ERR_NOERR, "", result.userData());
    dispatchEvent(answer);
}

void AppsImpl::answerReward(const JSONRpcEvent& event) {
    m_pendingIncentivesRewardRequestID.reset();
    const IJSONRpcResult& result = event.result();
    if (!result.isSuccess()) {
        QVIncentivesResultEvent answer(QVIncentivesResultEvent::RESULT_FAIL,
                                       QVOperationResultEvent::errorCodeFor(result.code()),
                                       result.message().value_or(""), result.userData());
        dispatchEvent(answer);
        return;
    }
    QVIncentivesResultEvent answer(QVIncentivesResultEvent::RESULT_SUCCESS,
                                   QVOperationResultEvent::ERR_NOERR, "", result.userData());
    dispatchEvent(answer);
    // Later status requests are answered from the cache as taken, together with whatever reward
    // was cached last.
    m_cachedIncentivesState = QVIncentivesStatusEvent::STATUS_TAKEN;
}

void AppsImpl::answerConnect(const JSONRpcEvent& event) {
    const IJSONRpcResult& result = event.result();
    if (!result.isSuccess()) {
        failConnect(QVOperationResultEvent::errorCodeFor(result.code()),
                    result.message().value_or(""));
        return;
    }
    // A reply without a session id would leave every later list call sent with a bogus one.
    std::string sid = textOf(member(result.data(), "sid"));
    if (sid.empty()) {
        failConnect(QVOperationResultEvent::ERR_NETWORK, NO_SESSION_TEXT);
        return;
    }
    // From here connected() is true: new list requests go out directly and a further connect reply
    // is ignored.
    m_sessionId = sid;
    // Starting value for the report counter; a reply without "un" starts it at 0.
    m_uniqueNumber = intOf(member(result.data(), "un"));
    if (m_getAdsParams) {
        // The slot is emptied before sending, because a filled slot tells getAds that a connection
        // is still being made.
        GetAdsParams waiting = std::move(*m_getAdsParams);
        m_getAdsParams.reset();
        requestAds(waiting);
    }
}

void AppsImpl::failConnect(int errCode, const std::string& message) {
    json userData;
    // Emptying the slot before the event lets a listener call getAds from its handler and start a
    // new connection; with the slot still filled, that call would only wait. The waiting request's
    // user data goes back with the error, or null if none was waiting.
    if (m_getAdsParams) {
        userData = std::move(m_getAdsParams->userData);
        m_getAdsParams.reset();
    }
    QVAppListEvent answer({}, errCode, message, std::move(userData));
    dispatchEvent(answer);
}

} // namespace mobile
