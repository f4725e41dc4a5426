#pragma once

#include "mobile/QVAppNetwork/util/HttpJSONRpcTransport.h"
#include "mobile/util/IApplicationMetrics.h"
#include "platform/app/Runtime.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/native/DesktopAnalyticsClient.h"
#include "platform/native/DesktopInterstitialAdClient.h"
#include "platform/native/DesktopVideoAdNetwork.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/UrlOpener.h"
#include "platform/storage/AppStorage.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/storage/StoreRegistry.h"

#include <filesystem>
#include <memory>
#include <optional>

/// Everything the game runs on, made once per run over the runtime: stores, packaged files, the
/// app's storage folder, sound, the network, the document and browser openers, the extension
/// registry and the desktop stand-ins of the outside clients. It also hands these to the game's
/// static facades (device data, analytics, ads, the maker's service) and takes them back when
/// it goes, so a test can make a fresh one.
class AppServices {
public:
    struct Options {
        /// A backend of the caller's (a fake in tests); the SDL2_mixer one when null.
        std::unique_ptr<platform::IAudioBackend> audio;
        /// A HTTP client of the caller's; libcurl's when null.
        std::unique_ptr<platform::IHttpClient> http;
        /// Seeds the random source; from the system when absent.
        std::optional<std::uint64_t> seed;
        /// Keeps the player's data here instead of the runtime's data folder (snapshots).
        std::optional<std::filesystem::path> dataDir;
        /// Starts the browser or document viewer; xdg-open when empty (tests record instead).
        platform::UrlOpener::SpawnFunction spawn;
    };

    explicit AppServices(platform::Runtime& runtime, Options options = {});
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    platform::Runtime& runtime() { return m_runtime; }
    /// The one dispatcher beans, views and the application talk over.
    platform::EventDispatcher& shared() { return m_shared; }
    platform::StoreRegistry& stores() { return m_stores; }
    platform::PackagedFiles& files() { return m_files; }
    platform::AppStorage& storage() { return m_storage; }
    platform::IAudioBackend& audio() { return *m_audio; }
    platform::IHttpClient& http() { return *m_http; }
    const platform::UrlOpener& opener() const { return m_opener; }
    platform::ExtensionRegistry& extensions() { return m_extensions; }
    platform::IRandom& random() { return m_random; }
    /// The logical size and density class the screens are scaled from.
    const mobile::IApplicationMetrics& metrics() const { return m_metrics; }

private:
    class RuntimeMetrics : public mobile::IApplicationMetrics {
    public:
        explicit RuntimeMetrics(platform::Runtime& runtime) : m_runtime(runtime) {}
        double width() const override;
        double height() const override;
        double dpi() const override;

    private:
        platform::Runtime& m_runtime;
    };

    void configureStatics();

    platform::Runtime& m_runtime;
    platform::EventDispatcher m_shared;
    platform::StoreRegistry m_stores;
    platform::PackagedFiles m_files;
    platform::AppStorage m_storage;
    std::unique_ptr<platform::IAudioBackend> m_audio;
    std::unique_ptr<platform::IHttpClient> m_http;
    std::uint64_t m_httpTask = 0;
    platform::UrlOpener m_opener;
    platform::ExtensionRegistry m_extensions;
    platform::SeededRandom m_random;
    platform::DesktopAnalyticsClient m_analytics;
    platform::DesktopInterstitialAdClient m_interstitial;
    platform::DesktopVideoAdNetwork m_video;
    std::unique_ptr<mobile::HttpJSONRpcTransport> m_transport;
    RuntimeMetrics m_metrics;
};
