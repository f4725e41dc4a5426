/*
 * Loads promotion items' pictures through the real HTTP client from a server on the loopback
 * interface, and checks both outcomes: a picture that becomes the item's content, and an error
 * event with the item's text. Nothing arrives by itself; the test has to keep polling the client
 * until the outcome shows.
 */
#include "mobile/QVAppNetwork/AppInfo.h"
#include "mobile/QVAppNetwork/events/IOErrorEvent.h"
#include "platform/core/Scheduler.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using mobile::AppInfo;
using testsupport::LoopbackHttpServer;

namespace {

// Items over the real HTTP client and a loopback server.
struct AppInfoOverHttp : testing::Test {
    // Declared in order of use: the scheduler refers to the clock and the client to the scheduler,
    // so they are destroyed in reverse.
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::CurlHttpClient http{scheduler};
    LoopbackHttpServer server;
    std::vector<std::string> errors;

    std::unique_ptr<AppInfo> itemAt(const std::string& pictureUrl) {
        AppInfo::Data data;
        data.id = "7";
        data.picture_url = pictureUrl;
        data.w = 2;
        data.h = 2;
        auto item = std::make_unique<AppInfo>(data, &http);
        item->addEventListener(mobile::IOErrorEvent::IO_ERROR, [this](platform::Event& e) {
            errors.push_back(static_cast<mobile::IOErrorEvent&>(e).text());
        });
        return item;
    }
    bool pollUntil(const std::function<bool()>& done) {
        // Counts 10 ms for each round without measuring it, which bounds the wait to 500 rounds.
        for (int waited = 0; waited < 5000 && !done(); waited += 10) {
            http.waitForActivity(10);
            http.poll();
        }
        return done();
    }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(AppInfoOverHttp, ADownloadedPictureBecomesTheItemsContent) {
    server.route("/tiny.png", LoopbackHttpServer::Response::answer(
                                  200, readFile(GORVIX_FIXTURES "/net/tiny.png"), "image/png"));
    auto item = itemAt(server.url("/tiny.png"));
    item->load(true);
    ASSERT_TRUE(pollUntil([&] { return item->isLoaded(); }));
    EXPECT_EQ(item->width(), 2);
    EXPECT_EQ(item->height(), 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AppInfoOverHttp, PicturesThatAreNotWebPicturesFailWithTheItemsText) {
    server.route("/page", LoopbackHttpServer::Response::answer(200, "<html></html>", "image/png"));
    for (const std::string& url : {server.url("/page"), std::string("file:///etc/hostname")}) {
        // Emptied first, or the error of the previous address would end the wait below at once.
        errors.clear();
        auto item = itemAt(url);
        // The first address answers 200 and claims a PNG but sends HTML, the second is not a web
        // address; both must end in the same error.
        item->load(true);
        ASSERT_TRUE(pollUntil([&] { return !errors.empty(); })) << url;
        EXPECT_EQ(errors, std::vector<std::string>{"Could not load application image"});
        EXPECT_FALSE(item->isLoaded());
        EXPECT_EQ(item->numChildren(), 0);
    }
}
