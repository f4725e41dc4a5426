/*
 * Builds the services a run needs over one runtime and connects them to the game's static facades.
 * The constructor fills in a sound backend and an HTTP client where the options gave none, polls
 * that client on the runtime's turns and builds the RPC transport on it. The facades then receive
 * addresses of members and lambdas that capture this object. The destructor undoes these links
 * before the members go, so the runtime must outlive this object.
 */
#include "AppServices.h"

#include "deviceid/DeviceIdLibrary.h"
#include "games/gorvix/ads/AdMobShell.h"
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/utils/Helper.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/QVAppNetwork/Stats.h"
#include "mobile/QVAppNetwork/util/DeviceInfo.h"
#include "mobile/util/Device.h"
#include "mobile/util/FlurryStats.h"
#include "openfile/DesktopOpenFileContext.h"
#include "openfile/OpenFileLibrary.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/display/Stage.h"
#include "platform/net/CurlHttpClient.h"

namespace {
// Tests whether a seed is present and not what it is, so a seed of 0 is a seed like any other.
platform::SeededRandom makeRandom(const std::optional<std::uint64_t>& seed) {
    return seed ? platform::SeededRandom(*seed) : platform::SeededRandom();
}
} // namespace

double AppServices::RuntimeMetrics::width() const {
    return m_runtime.stage().stageWidth();
}
double AppServices::RuntimeMetrics::height() const {
    return m_runtime.stage().stageHeight();
}
double AppServices::RuntimeMetrics::dpi() const {
    return m_runtime.systemInfo().dpi;
}

// dataDir serves both the stores and the app storage, so it is read twice and not moved out. A
// caller's folder replaces the runtime's data folder for both; packaged files and the opener still
// use the runtime's assets folder.
AppServices::AppServices(platform::Runtime& runtime, Options options)
    : m_runtime(runtime), m_stores(options.dataDir.value_or(runtime.paths().data)),
      m_files(runtime.paths().assets, runtime.scheduler()),
      m_storage(options.dataDir.value_or(runtime.paths().data)), m_audio(std::move(options.audio)),
      m_http(std::move(options.http)), m_opener(runtime.paths().assets, std::move(options.spawn)),
      m_random(makeRandom(options.seed)), m_metrics(runtime) {
    if (!m_audio)
        m_audio = std::make_unique<platform::SdlMixerAudioBackend>(runtime.scheduler(),
                                                                   runtime.paths().assets);
    if (!m_http)
        m_http = std::make_unique<platform::CurlHttpClient>(
            runtime.scheduler(), platform::CurlHttpClient::optionsFor(runtime.settings()));
    // Must follow the defaults above, as the task calls m_http without a null check. The id is
    // kept so that the destructor can remove the task.
    m_httpTask = runtime.addTurnTask([this] { m_http->poll(); });
    m_transport = std::make_unique<mobile::HttpJSONRpcTransport>(*m_http, runtime.scheduler());
    // Bubbling events that reach the stage go on to the shared dispatcher.
    runtime.stage().setBubbleTarget(&m_shared);
    // Comes last because it asks m_transport for its transport and passes on the address of the
    // HTTP client.
    configureStatics();
}

void AppServices::configureStatics() {
    const platform::SystemInfo& system = m_runtime.systemInfo();
    const platform::Settings& settings = m_runtime.settings();

    gorvix::GorvixGlobals::reset();
    gorvix::Helper::init(m_stores);
    mobile::Device::setVersionText(system.os);

    m_extensions.registerContext(openfile::OpenFileLibrary::CONTEXT_ID, [this](const std::string&) {
        return std::make_shared<openfile::DesktopOpenFileContext>(m_opener);
    });
    deviceid::DeviceIdLibrary::setRegistry(&m_extensions);
    openfile::OpenFileLibrary::setRegistry(&m_extensions);

    mobile::DeviceInfo::Environment device;
    device.versionText = system.os;
    device.xRes = system.screenWidth;
    device.yRes = system.screenHeight;
    device.language = system.language;
    device.dpi = system.dpi;
    device.appVersion = system.appVersion;
    device.storage = &m_storage;
    device.random = &m_random;
    mobile::DeviceInfo::configure(device);

    mobile::FlurryStats::setClient(&m_analytics);
    gorvix::AdMobShell::setClient(&m_interstitial);
    gorvix::AdsHandler::configure(&settings, &m_video);

    mobile::BaseRemoteService::setTransport(m_transport->transport());
    mobile::BaseRemoteService::setDefaultEndpoint(settings.getString("server.endpoint"));
    mobile::StatsEnvironment stats;
    stats.scheduler = &m_runtime.scheduler();
    // Reading and writing use the same file in m_storage, so a later run over the same data folder
    // can read back what this one saved.
    stats.readFile = [this] { return m_storage.read(mobile::Stats::QV_STATS_FILE); };
    stats.writeFile = [this](const std::string& text) {
        return m_storage.write(mobile::Stats::QV_STATS_FILE, text);
    };
    stats.appEvents = &m_shared;
    stats.inputEvents = &m_runtime.stage();
    stats.pressTypes = {platform::Stage::INPUT_ACTIVITY};
    stats.resumeApp = [] { mobile::FlurryStats::resumeApp(); };
    stats.backgroundApp = [] { mobile::FlurryStats::backgroundApp(); };
    mobile::BaseRemoteService::setStatsEnvironment(stats);

    mobile::AppsCollaborators apps;
    // The RPC transport uses this client too, so one poll task serves both pictures and service
    // calls.
    apps.pictures = m_http.get();
    apps.openUrl = [this](const std::string& url) { m_opener.openUrl(url); };
    apps.scheduler = &m_runtime.scheduler();
    apps.clock = &m_runtime.clock();
    mobile::QVApps::configure(apps);
}

AppServices::~AppServices() {
    mobile::QVApps::reset();
    mobile::BaseRemoteService::reset();
    gorvix::AdsHandler::reset();
    mobile::FlurryStats::reset();
    mobile::DeviceInfo::reset();
    deviceid::DeviceIdLibrary::reset();
    openfile::OpenFileLibrary::reset();
    mobile::Device::reset();
    gorvix::Helper::reset();
    m_runtime.stage().setBubbleTarget(nullptr);
    m_runtime.removeTurnTask(m_httpTask);
    // Flushed after the facades have been reset, so values set in the stores up to here are
    // included, such as the install date that Gorvix sets without a flush.
    m_stores.flushAll();
}
