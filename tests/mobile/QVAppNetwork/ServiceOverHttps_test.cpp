// The whole program, started as ./run starts it, talking to a maker's service that runs in the
// test over real HTTPS on this machine, with an authority the test makes itself.
#include "GorvixApp.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/QVAdTypes.h"
#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/QVAppNetwork/QVIncentives.h"
#include "mobile/QVAppNetwork/QVStats.h"
#include "mobile/QVAppNetwork/Stats.h"
#include "mobile/QVAppNetwork/events/IOErrorEvent.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesResultEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesStatusEvent.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/StorageTestDir.h"
#include "support/TestAuthority.h"

#include <gtest/gtest.h>
#include <openssl/hmac.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <mutex>

using nlohmann::json;
using testsupport::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

namespace {

// Used both to register the handler and to build the endpoint in the settings, so the two cannot
// drift apart.
constexpr const char* PATH = "/MobileNetwork/JsonRpcServlet";
// The app gets this through its settings and the fake service signs with it; a difference would
// make the signature checks fail.
constexpr const char* SECRET = "staging-secret";

// The service's side of the signing, written apart from the game's own so that the two check
// each other: names sorted, values' texts joined without separators, null and Booleans empty.
std::string canonical(const json& value) {
    // Strings go in raw. Using dump() here would add quotes and escapes to the signed text.
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    if (value.is_array()) {
        std::string text;
        for (const auto& v : value)
            text += canonical(v);
        return text;
    }
    if (value.is_object()) {
        // Sorting explicitly keeps the signed text independent of the order in which the JSON
        // object iterates.
        std::vector<std::string> names;
        for (auto it = value.begin(); it != value.end(); ++it)
            names.push_back(it.key());
        std::sort(names.begin(), names.end());
        std::string text;
        for (const auto& name : names)
            text += name + canonical(value.at(name));
        return text;
    }
    // An object member that ends up here still contributes its name: {"Z":null} gives "Z".
    return "";
}

std::string hmacMd5(const std::string& key, const std::string& text) {
    // The buffer fits the largest digest OpenSSL supports; length then says how much was written,
    // 16 bytes for MD5, or 32 hex digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    static const char* HEX = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < length; ++i) {
        // High half first, so the byte 0x4F becomes "4f".
        hex += HEX[digest[i] >> 4];
        hex += HEX[digest[i] & 15];
    }
    return hex;
}

/// A stand-in for the maker's service: checks every call's envelope and signature and answers
/// as the real one does, or with the next fault the test queued.
class FakeService {
public:
    // Keeps "not checked" apart from "checked and wrong": an unsigned method leaves both flags
    // false, a bad signature sets just the first.
    struct Call {
        std::string method;
        json params;
        bool signatureChecked = false;
        bool signatureValid = false;
    };
    // Faults apply to well-formed calls alone, one fault to a call, in the order they were queued.
    enum class Fault { Hang, Status500, Garbage, WrongId, Huge, Cut };

    // Works in a fixed order: check the envelope, check the signature, record the call, then apply
    // a queued fault or answer normally. A call is recorded before its reply is built, so tests
    // can wait for a call that will get no usable answer.
    Response answer(const LoopbackHttpServer::Request& request) {
        // With exceptions off, a bad body parses to a discarded value that is not an object, so it
        // ends in the 400 branch below.
        json body = json::parse(request.body, nullptr, false);
        std::lock_guard lock(m_mutex);
        Call call;
        if (body.is_object()) {
            call.method = body.value("method", "");
            call.params = body.value("params", json());
        }
        // The order of the conditions matters: body["id"] is read only after the body is known to
        // be an object containing that key. The id must be a non-empty string of decimal digits.
        bool wellFormed =
            body.is_object() && body.value("jsonrpc", "") == "2.0" && call.params.is_array() &&
            body.contains("id") && body["id"].is_string() &&
            !body["id"].get<std::string>().empty() &&
            body["id"].get<std::string>().find_first_not_of("0123456789") == std::string::npos &&
            request.headers.count("content-type") &&
            request.headers.at("content-type") == "application/json";
        if (!wellFormed) {
            m_calls.push_back(call);
            return Response::answer(400, "malformed");
        }
        // This method sends its parameters by position, [appId, uuid], so there is no object to
        // carry a signature.
        if (call.method != "Incentives.getRewardInfo") {
            json first = call.params.at(0);
            call.signatureChecked = true;
            std::string sent = first.value("hmac3", "");
            // The signature cannot cover itself, so it is removed before the text is rebuilt.
            first.erase("hmac3");
            call.signatureValid = !sent.empty() && sent == hmacMd5(SECRET, canonical(first));
        }
        m_calls.push_back(call);
        json id = body["id"];
        // A fault comes before the signature verdict, so a faulted call shows a bad signature only
        // in its recorded flags.
        if (!m_faults.empty()) {
            Fault fault = m_faults.front();
            m_faults.pop_front();
            return faulty(fault, id);
        }
        if (!call.signatureValid && call.signatureChecked)
            return reply(id, nullptr, json{{"code", 403}, {"message", "bad signature"}});
        if (call.method == "Stats.init")
            return reply(id, {{"sid", "S1"}});
        if (call.method == "Incentives.getRewardInfo")
            return reply(id, {{"reward", {{"amount", 500}}}, {"available", true}});
        if (call.method == "Ads.kelmoConnect")
            return reply(id, {{"sid", "C1"}, {"un", 100}});
        if (call.method == "Ads.getAds") {
            json apps = json::array();
            // Ids count up from zero: a count of 3 gives "0", "1" and "2". The sizes repeat the
            // ones claimed in the picture's header.
            for (int i = 0; i < call.params[0].value("count", 0); ++i)
                apps.push_back({{"id", std::to_string(i)},
                                {"picture_url", m_pictureUrl},
                                {"onclick_url", "https://example.test/app"},
                                {"ad_type", 0},
                                {"app_id", i},
                                {"width", 65535},
                                {"height", 65535}});
            return reply(id, apps);
        }
        // A wrong password is an RPC error inside an HTTP 200 answer, so the client has to read
        // the body to see the failure.
        if (call.method == "Incentives.getReward")
            return call.params[0].value("password", "") == "pw"
                       ? reply(id, true)
                       : reply(id, nullptr, json{{"code", 1001}, {"message", "Bad login"}});
        // The remaining methods, Stats.log among them, are simply confirmed.
        return reply(id, true);
    }

    void queue(std::vector<Fault> faults) {
        std::lock_guard lock(m_mutex);
        m_faults.insert(m_faults.end(), faults.begin(), faults.end());
    }
    void setPictureUrl(std::string url) {
        std::lock_guard lock(m_mutex);
        m_pictureUrl = std::move(url);
    }
    // Returns a copy, so the caller can go through it after the lock is released while new calls
    // are added.
    std::vector<Call> calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    static Response reply(const json& id, const json& result, const json& error = nullptr) {
        json body = {{"jsonrpc", "2.0"}, {"id", id}};
        // Writes either a result or an error, never both; a non-null error wins.
        if (error.is_null())
            body["result"] = result;
        else
            body["error"] = error;
        return Response::answer(200, body.dump(), "application/json");
    }
    static Response faulty(Fault fault, const json& id) {
        switch (fault) {
        case Fault::Hang:
            return Response::never();
        case Fault::Status500:
            return Response::answer(500, "<html>Internal Server Error</html>", "text/html");
        case Fault::Garbage:
            return Response::answer(200, "\x01\x02{{{[[ not json", "application/json");
        case Fault::WrongId:
            // Valid in everything but the id, so just the client's id check can turn it down.
            return reply("99", {{"sid", "S9"}});
        case Fault::Huge: {
            // The body opens a JSON string that is never closed, and the filler then runs on
            // inside it for 50 MiB.
            Response r =
                Response::answer(200, R"({"jsonrpc":"2.0","id":)" + id.dump() + R"(,"result":")",
                                 "application/json");
            r.fillerBytes = 50 * 1024 * 1024;
            r.announceLength = false; // streamed: only the client's own count can stop it
            return r;
        }
        case Fault::Cut: {
            Response r = reply(id, {{"sid", "S7"}});
            // Closes the connection halfway through a good reply, so the client gets the start of
            // valid JSON and no end.
            r.closeAfterBytes = r.body.size() / 2;
            return r;
        }
        }
        return Response::answer(500, "");
    }

    // Mutable so that the const calls() can lock it.
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::deque<Fault> m_faults;
    std::string m_pictureUrl;
};

// A PNG whose header claims 65535 x 65535 pixels and whose data holds a single row.
std::string claimedHugePng() {
    // PNG stores integers with the high byte first: 65535 becomes 00 00 FF FF.
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The CRC-32 that PNG requires for its chunks. Decoders commonly reject a chunk with a wrong
    // sum, and the claimed size would then never be put to the test.
    auto crc32 = [](const std::string& bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            crc ^= b;
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied just when a one is shifted out.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    // The length field counts the data alone, while the checksum covers type and data.
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<std::uint32_t>(data.size())) + type + data +
               be32(crc32(type + data));
    };
    // After width and height come 8 bits per channel, colour type 6 (RGBA), and zero for
    // compression, filter and interlace. Decoded in full, the picture would take 65535 * 65535 * 4
    // bytes, about 17 GB.
    std::string header = be32(65535) + be32(65535) + std::string{8, 6, 0, 0, 0};
    // One stored deflate block of a filter byte and a few pixels; the rest never comes.
    std::string raw(1 + 16, '\0');
    // 78 01 is the zlib header and 01 marks a final stored block. The block's length follows, low
    // byte first, and then its complement: 17 bytes give 11 00 EE FF.
    std::string deflate = std::string{0x78, 0x01, 0x01} +
                          std::string{char(raw.size()), char(raw.size() >> 8), char(~raw.size()),
                                      char(~raw.size() >> 8)} +
                          raw;
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", deflate) + chunk("IEND", "");
}

// A high-water mark for the whole process, in kilobytes on Linux. It never falls, so a test has to
// read it before and after and compare the two.
long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Holds one service, one TLS server and one app per test. Member order carries the lifetimes: the
// server needs the authority's certificate when it is built, its handler calls into the service,
// and the runtime keeps using the clock.
class ServiceOverHttps : public ::testing::Test {
protected:
    testsupport::TestAuthority authority;
    testsupport::StorageTestDir dir;
    FakeService service;
    LoopbackHttpServer server{
        LoopbackHttpServer::Tls{authority.serverCertificatePem(), authority.serverKeyPem()}};
    // Time moves just through frames and explicit advances, so tests can jump past long waits.
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GorvixApp> app;

    ServiceOverHttps() {
        // Written for every test, trusted or not; start() decides whether the settings name the
        // file.
        authority.writeAuthority(dir / "staging-ca.pem");
        server.handle(PATH, [this](const auto& request) { return service.answer(request); });
        server.route("/huge.png", Response::answer(200, claimedHugePng(), "image/png"));
        service.setPictureUrl(server.url("/huge.png"));
        platform::Log::setMinimumLevel(platform::Log::Level::Error);
    }
    ~ServiceOverHttps() override {
        // The app was built on the runtime and must go first. Both go while the clock and the
        // server still exist.
        app.reset();
        runtime.reset();
        // The log level is global to the process, so it is put back for the tests that follow.
        platform::Log::setMinimumLevel(platform::Log::Level::Debug);
    }

    /// Starts the app as ./run does, with the edition, the endpoint and (or not) the authority
    /// in the player's settings.
    void start(bool trustAuthority) {
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        paths.data = dir.path();
        paths.settingsFile = dir / "settings.json";
        options.paths = paths;
        auto settings = platform::Settings::load(paths.assets / "settings.default.json", {});
        // This local hides the fixture's server, hence the this-> in the address.
        json server = {{"endpoint", this->server.url(PATH)}};
        // Without this entry the client has no authority that vouches for the server's
        // certificate, so the handshake fails.
        if (trustAuthority)
            server["caFile"] = (dir / "staging-ca.pem").string();
        // Merged over the shipped defaults, so whatever is not named here keeps its default.
        settings.merge({{"server", server},
                        {"flavour", "kindle"},
                        {"editions", {{"kindle", {{"appId", 7}, {"appSecret", SECRET}}}}}});
        options.settings = settings;
        runtime = std::make_unique<platform::Runtime>(options);
        GorvixApp::Options appOptions;
        // The audio backend runs on the runtime's scheduler, so the runtime has to exist before
        // the app's options are filled in.
        appOptions.services.audio =
            std::make_unique<platform::FakeAudioBackend>(runtime->scheduler());
        appOptions.services.seed = 5;
        app = std::make_unique<GorvixApp>(*runtime, std::move(appOptions));
    }
    platform::CurlHttpClient& http() {
        // The cast is to a reference, so any other client throws std::bad_cast here instead of
        // going on unnoticed.
        return dynamic_cast<platform::CurlHttpClient&>(app->services().http());
    }
    /// Runs frames of the manual clock until `done`, letting real sockets move in between
    /// (the wait is on the sockets, never a sleep). Returns the frames it took. The bound, 20 s
    /// of the clock, stays under the client's time-out, so only a fault can time a call out.
    int framesUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        // Frames are counted one by one so that callers can compare the total with the frames
        // drawn.
        int frames = 0;
        while (!done() && frames < maxFrames) {
            http().waitForActivity(5);
            runtime->stepFrame();
            ++frames;
        }
        // Evaluates the condition once more, so it must be free of side effects. EXPECT is needed
        // because gtest's ASSERT macros cannot return from a function with a result; the test goes
        // on after a failure.
        EXPECT_TRUE(done()) << "not done after " << maxFrames << " frames";
        return frames;
    }
    // Dereferences without a check, which is why idle() tests the pointer first.
    mobile::Stats& stats() { return *mobile::BaseRemoteService::stats(); }
    bool idle() {
        return mobile::BaseRemoteService::stats() && stats().state() == mobile::Stats::STATE_NONE;
    }
    /// Idle with every record delivered (the app reports its own start-up too).
    bool quiet() { return idle() && stats().currentSession().events().empty(); }
    size_t callsOf(const std::string& method) const {
        auto calls = service.calls();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const auto& c) { return c.method == method; });
    }
};

} // namespace

TEST_F(ServiceOverHttps, TheGameTalksToAServerItsSettingsTrustAndEverySignatureHolds) {
    start(true);
    framesUntil([&] { return callsOf("Stats.init") == 1 && quiet(); });
    EXPECT_EQ(stats().currentSession().sid(), "S1");

    // Start-up may already have sent logs, so the wait is for one more than this count.
    size_t logs = callsOf("Stats.log");
    mobile::QVStats::action("Click Play");
    framesUntil([&] { return callsOf("Stats.log") == logs + 1 && idle(); });
    EXPECT_TRUE(stats().currentSession().events().empty()) << "delivered and written off";
    // Nothing was sent after the log just awaited, so it is the last call recorded.
    json log = service.calls().back().params[0];
    EXPECT_EQ(log["sid"], "S1");
    EXPECT_EQ(log["events"][0]["str_params"][0], "Click Play");

    std::vector<int> statuses, results;
    platform::ScopedListener status(
        mobile::QVIncentives::dispatcher(), mobile::QVIncentivesStatusEvent::INCENTIVES_STATUS,
        [&](platform::Event& e) {
            statuses.push_back(static_cast<mobile::QVIncentivesStatusEvent&>(e).status());
        });
    platform::ScopedListener result(
        mobile::QVIncentives::dispatcher(), mobile::QVIncentivesResultEvent::INCENTIVES_RESULT,
        [&](platform::Event& e) {
            results.push_back(static_cast<mobile::QVIncentivesResultEvent&>(e).result());
        });
    mobile::QVIncentives::getIncentivesStatus();
    framesUntil([&] { return !statuses.empty(); });
    EXPECT_EQ(statuses, std::vector<int>{mobile::QVIncentivesStatusEvent::STATUS_AVAILABLE});
    mobile::QVIncentives::getIncentivesReward("player", "wrong");
    // Waiting for the first answer keeps the two results in a known order.
    framesUntil([&] { return results.size() == 1; });
    mobile::QVIncentives::getIncentivesReward("player", "pw");
    framesUntil([&] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<int>{mobile::QVIncentivesResultEvent::RESULT_FAIL,
                                         mobile::QVIncentivesResultEvent::RESULT_SUCCESS}));

    auto calls = service.calls();
    std::vector<std::string> methods;
    for (const auto& call : calls) {
        // Runs of the same method collapse into one entry, so the check below does not depend on
        // how many logs were sent; the two getReward calls also count as one.
        if (methods.empty() || methods.back() != call.method)
            methods.push_back(call.method);
        EXPECT_EQ(call.signatureChecked, call.method != "Incentives.getRewardInfo") << call.method;
        // Signed calls must be valid, and the unsigned one has both flags false, so equality
        // covers both.
        EXPECT_EQ(call.signatureValid, call.signatureChecked) << call.method;
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"Stats.init", "Stats.log", "Incentives.getRewardInfo",
                                        "Incentives.getReward"}));
    EXPECT_EQ(calls[0].params[0]["type"], "start");
    EXPECT_EQ(calls[0].params[0]["appId"], 7);
    // The last two calls are the reward attempts, so the third from the end is the status request.
    // It must carry the same device uuid as the init.
    EXPECT_EQ(calls.end()[-3].params, (json{7, calls[0].params[0]["device_info"]["uuid"]}));
    EXPECT_EQ(calls.back().params[0]["userId"], "player");
    EXPECT_EQ(server.failedHandshakes(), 0);
}

TEST_F(ServiceOverHttps, WithoutTheAuthorityTheGameRefusesTheServer) {
    start(false);
    // A failed handshake shows that the game did try to connect; without it, an empty call list
    // would prove nothing.
    framesUntil([&] { return server.failedHandshakes() >= 1 && idle(); });
    EXPECT_TRUE(service.calls().empty()) << "nothing was sent to an untrusted server";
    EXPECT_FALSE(stats().currentSession().sid());
}

TEST_F(ServiceOverHttps, ServerFaultsCostNoMemoryNorFramesAndTheSessionGoesOfflineKeepingRecords) {
    using Fault = FakeService::Fault;
    // A normal session first: the memory the app takes with it is the measure.
    start(true);
    framesUntil([&] { return callsOf("Stats.init") == 1 && quiet(); });
    mobile::QVStats::action("normal");
    framesUntil([&] { return quiet(); });
    // Taken after a complete session, so start-up and ordinary traffic are not counted as growth.
    long normalPeakKb = peakResidentKb();
    size_t normalCalls = service.calls().size();

    // The next session's init hangs; its logs then meet every other fault in turn.
    const std::vector<Fault> faults = {Fault::Hang,    Fault::Status500, Fault::Garbage,
                                       Fault::WrongId, Fault::Huge,      Fault::Cut};
    // One name fewer than there are faults, because the hang is used up by the init and not by a
    // log.
    const std::vector<std::string> names = {"500", "garbage", "wrong id", "huge", "cut"};
    service.queue(faults);
    std::uint64_t framesBefore = runtime->framesDrawn();
    int turns = 0;
    clock.advance(601'000);
    mobile::QVStats::action(names[0]); // opens a new session, whose init goes out
    // Waits just for the call to arrive. The init gets no answer, so waiting for idle would not
    // end before the time-out.
    turns += framesUntil([&] { return service.calls().size() == normalCalls + 1; });
    EXPECT_EQ(service.calls().back().method, "Stats.init");
    size_t logs = callsOf("Stats.log");
    // Jumping the clock ends the hung request at once. The log that then goes out meets the next
    // fault, the 500.
    clock.advance(60'000); // the client's time-out, on the clock
    turns += framesUntil([&] { return callsOf("Stats.log") == logs + 1 && idle(); });
    // Starts at 1 because the first record was already sent with the opening of the session. One
    // turn of this loop uses up one fault.
    for (size_t i = 1; i < names.size(); ++i) {
        size_t logs = callsOf("Stats.log");
        mobile::QVStats::action(names[i]);
        turns += framesUntil([&] { return callsOf("Stats.log") == logs + 1 && idle(); });
    }
    // Three "more games" pictures whose headers claim 65535 x 65535 pixels each.
    std::vector<std::unique_ptr<mobile::IAppInfo>> apps;
    int pictureErrors = 0;
    // Declared after the apps, so the listeners are removed before the items they listen to are
    // destroyed.
    std::vector<platform::ScopedListener> pictureListeners;
    platform::ScopedListener list(
        mobile::QVApps::dispatcher(), mobile::QVAppListEvent::APP_LIST, [&](platform::Event& e) {
            // Takes ownership of the items, so they outlive the event and can still load and
            // report errors.
            apps = static_cast<mobile::QVAppListEvent&>(e).takeApps();
            for (auto& item : apps) {
                // Registered before load() so that an error raised early is not missed.
                pictureListeners.emplace_back(*item, mobile::IOErrorEvent::IO_ERROR,
                                              [&](platform::Event&) { ++pictureErrors; });
                item->load(true);
            }
        });
    // The init and five logs have used up all six faults, so this call gets a normal answer and
    // only the pictures are bad.
    mobile::QVApps::getAds(mobile::QVAdTypes::TopPage, 3);
    turns += framesUntil([&] { return pictureErrors == 3; });
    for (const auto& item : apps)
        EXPECT_FALSE(item->isLoaded());

    EXPECT_EQ(runtime->framesDrawn() - framesBefore, static_cast<std::uint64_t>(turns))
        << "every turn of the loop drew its frame";

    EXPECT_FALSE(stats().currentSession().sid()) << "no fault gave the session an id";
    std::vector<std::string> kept;
    // The app reports records of its own as well, so just the actions sent by this test are
    // compared.
    for (const auto& record : stats().currentSession().events())
        if (record.value("event", "") == "action")
            kept.push_back(record["str_params"][0]);
    EXPECT_EQ(kept, names) << "no answer confirmed a delivery, so every record stays";
    // Six faulted calls plus connect and getAds make eight. A higher count would mean that
    // something was sent again.
    EXPECT_EQ(service.calls().size(), normalCalls + faults.size() + 2) << "and connect, getAds";
    // Ends the test on null, since the next line dereferences it.
    ASSERT_NE(stats().oldSession(), nullptr);
    EXPECT_EQ(stats().oldSession()->sid(), "S1") << "kept for the next init";

    long growthKb = peakResidentKb() - normalPeakKb;
    // The limit, 50 MB, equals the filler of the huge reply and is far below the 17 GB of one
    // decoded picture. Keeping the whole reply or allocating by the claimed size would exceed it.
    EXPECT_LT(growthKb, 50 * 1024) << "peak memory grew by " << growthKb << " KB";
}
