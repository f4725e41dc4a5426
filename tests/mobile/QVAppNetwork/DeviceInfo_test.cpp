#include "deviceid/DeviceIdLibrary.h"
#include "mobile/QVAppNetwork/util/DeviceInfo.h"
#include "mobile/util/Device.h"
#include "openfile/OpenFileLibrary.h"
#include "platform/native/FakeExtensionContext.h"
#include "platform/native/StatusEvent.h"
#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

using mobile::Device;
using mobile::DeviceInfo;
using nlohmann::json;

namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    testsupport::StorageTestDir dir;
    platform::AppStorage storage{dir.path()};
    platform::ScriptedRandom random{{0.5}};
    platform::ExtensionRegistry registry;
    std::shared_ptr<platform::FakeExtensionContext> extension;

    void SetUp() override {
        DeviceInfo::reset();
        deviceid::DeviceIdLibrary::reset();
        deviceid::DeviceIdLibrary::setRegistry(&registry);
    }
    void TearDown() override {
        DeviceInfo::reset();
        deviceid::DeviceIdLibrary::reset();
        Device::reset();
    }
    void withExtension() {
        extension = std::make_shared<platform::FakeExtensionContext>(
            deviceid::DeviceIdLibrary::CONTEXT_ID, "");
        registry.registerContext(deviceid::DeviceIdLibrary::CONTEXT_ID,
                                 [this](const std::string&) { return extension; });
    }
    void configure(const std::string& versionText = "LNX 6.1") {
        DeviceInfo::Environment env;
        env.versionText = versionText;
        env.xRes = 480;
        env.yRes = 800;
        env.language = "en";
        env.dpi = 240;
        env.appVersion = "1.0.0";
        env.storage = &storage;
        env.random = &random;
        DeviceInfo::configure(env);
    }
};

} // namespace

TEST_F(DeviceInfoTest, OperatingSystemFromTheVersionTextInBothCodeTables) {
    struct Case {
        const char* text;
        int device;
        int wire;
    };
    for (const Case& c :
         {Case{"IOS 17.1", 1, 3}, Case{"AND 33", 2, 0}, Case{"QNX 10", 3, 4}, Case{"LNX 6.1", 0, 5},
          Case{"IOS over AND", 1, 3}, Case{"QNX AND", 3, 4}}) {
        Device::setVersionText(c.text);
        EXPECT_EQ(Device::os(), c.device) << c.text;
        configure(c.text);
        EXPECT_EQ(DeviceInfo::os(), c.wire) << c.text;
        EXPECT_EQ(DeviceInfo::getInfoObject()["os_code"], c.wire) << c.text;
    }
}

TEST_F(DeviceInfoTest, RecordWithoutExtensionAndANewIdWrittenOnce) {
    configure();
    json record = DeviceInfo::getInfoObject();
    EXPECT_EQ(record, (json{{"model", nullptr},
                            {"screen_resolution", {{"xRes", 480}, {"yRes", 800}}},
                            {"os_code", 5},
                            {"os_version", 0},
                            {"app_version", "1.0.0"},
                            {"uuid", "5000000000"},
                            {"language", "en"},
                            {"dpi", 240},
                            {"country", nullptr}}));
    EXPECT_EQ(testsupport::StorageTestDir::readFile(dir / "dev_id.txt"), "5000000000");

    // The next run reads the file back and draws nothing.
    DeviceInfo::reset();
    configure();
    random = platform::ScriptedRandom({0.25});
    EXPECT_EQ(DeviceInfo::getInfoObject()["uuid"], "5000000000");
    EXPECT_EQ(random.draws(), 0);
}

TEST_F(DeviceInfoTest, NewIdsAlwaysHaveTenDigits) {
    EXPECT_EQ(DeviceInfo::idFromFraction(0.5), "5000000000");
    EXPECT_EQ(DeviceInfo::idFromFraction(0.123456789012345), "1234567890");
    EXPECT_EQ(DeviceInfo::idFromFraction(0.0), "0000000000");
    EXPECT_EQ(DeviceInfo::idFromFraction(1e-7), "0000001000");
    EXPECT_EQ(DeviceInfo::idFromFraction(0.29), "2900000000");
    // Cut, not rounded: the digits after the tenth never carry into it.
    EXPECT_EQ(DeviceInfo::idFromFraction(0.1234567899999999), "1234567899");
    EXPECT_EQ(DeviceInfo::idFromFraction(0.99999999999999), "9999999999");
    for (double f : {0.999999999999999, 3e-12, 0.7071067811865}) {
        std::string id = DeviceInfo::idFromFraction(f);
        EXPECT_EQ(id.size(), 10u);
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    }
}

TEST_F(DeviceInfoTest, ShortIdFileIsReplaced) {
    testsupport::StorageTestDir::writeFile(dir / "dev_id.txt", "123");
    configure();
    EXPECT_EQ(DeviceInfo::uuid(), "5000000000");
    EXPECT_EQ(testsupport::StorageTestDir::readFile(dir / "dev_id.txt"), "5000000000");
}

TEST_F(DeviceInfoTest, ExtensionIdIsUsedButNotStoredAndNullIsNoId) {
    withExtension();
    extension->answer("getDeviceId", "ABCDEF");
    configure();
    EXPECT_EQ(DeviceInfo::uuid(), "ABCDEF");
    EXPECT_FALSE(std::filesystem::exists(dir / "dev_id.txt"));

    DeviceInfo::reset();
    deviceid::DeviceIdLibrary::reset();
    deviceid::DeviceIdLibrary::setRegistry(&registry);
    extension->answer("getDeviceId", nullptr);
    extension->answer("getDeviceModel", nullptr);
    configure();
    json record = DeviceInfo::getInfoObject();
    EXPECT_EQ(record["uuid"], "5000000000") << "a missing answer is not the id \"null\"";
    EXPECT_TRUE(record["model"].is_null());
}

TEST_F(DeviceInfoTest, ModelIsAskedForUntilTheExtensionGivesOne) {
    withExtension();
    extension->answer("getDeviceId", "ID");
    extension->answerInTurn("getDeviceModel", {"", "Pixel 9"});
    extension->answer("getCountry", "NZ");
    configure();
    EXPECT_EQ(DeviceInfo::getInfoObject()["model"], "");
    EXPECT_EQ(DeviceInfo::getInfoObject()["model"], "Pixel 9");
    extension->answer("getDeviceModel", "Other");
    EXPECT_EQ(DeviceInfo::getInfoObject()["model"], "Pixel 9") << "remembered once given";
    EXPECT_EQ(DeviceInfo::getInfoObject()["country"], "NZ");
    DeviceInfo::goToNookStore("2940000000001");
    EXPECT_EQ(extension->calls().back().function, "goToNookStore");
    EXPECT_EQ(extension->calls().back().arguments, (std::vector<json>{"2940000000001"}));
}

TEST_F(DeviceInfoTest, AppListMustBeAnArray) {
    withExtension();
    auto library = deviceid::DeviceIdLibrary::create();
    ASSERT_TRUE(library);
    extension->answer("getAppList", R"([{"id":"a"}])");
    EXPECT_EQ(library->getAppList("com.*"), (json::array({json{{"id", "a"}}})));
    extension->answer("getAppList", R"({"id":"a"})");
    EXPECT_EQ(library->getAppList("com.*"), std::nullopt);
    extension->answer("getAppList", "not json");
    EXPECT_THROW(library->getAppList("com.*"), std::runtime_error);
    extension->fail("getCountry");
    EXPECT_EQ(library->getCountry(), std::nullopt);
}

TEST(OpenFileLibrary, CallsTheNamedFunctionAndForwardsStatus) {
    openfile::OpenFileLibrary::reset();
    openfile::OpenFileLibrary none;
    EXPECT_FALSE(none.openFile("openFile", "a", "c", "book/Vantry.pdf", "application/pdf", ""));
    EXPECT_EQ(none.getDeviceId(), "FAIL");

    platform::ExtensionRegistry registry;
    auto context = std::make_shared<platform::FakeExtensionContext>(
        openfile::OpenFileLibrary::CONTEXT_ID, openfile::OpenFileLibrary::CONTEXT_TYPE);
    std::string askedType;
    registry.registerContext(openfile::OpenFileLibrary::CONTEXT_ID, [&](const std::string& type) {
        askedType = type;
        return context;
    });
    openfile::OpenFileLibrary::setRegistry(&registry);
    openfile::OpenFileLibrary library;
    context->answer("openFile", false);
    std::vector<std::pair<std::string, std::string>> statuses;
    library.addEventListener(platform::StatusEvent::STATUS, [&](platform::Event& e) {
        auto& s = static_cast<platform::StatusEvent&>(e);
        statuses.emplace_back(s.code(), s.level());
    });
    EXPECT_FALSE(library.openFile("openFile", "android.intent.action.VIEW",
                                  "android.intent.category.DEFAULT", "book/Vantry.pdf",
                                  "application/pdf", ""));
    EXPECT_EQ(askedType, "openFile");
    ASSERT_EQ(context->calls().size(), 1u);
    EXPECT_EQ(context->calls()[0].arguments,
              (std::vector<json>{"android.intent.action.VIEW", "android.intent.category.DEFAULT",
                                 "book/Vantry.pdf", "application/pdf", ""}));
    context->sendStatus("READY", "OK");
    context->answer("openFile", true);
    EXPECT_TRUE(library.openFile("openFile", "a", "c", "book/Vantry.pdf", "application/pdf", ""));
    EXPECT_EQ(statuses, (std::vector<std::pair<std::string, std::string>>{{"READY", "OK"}}))
        << "each status once, even after a second call";
    openfile::OpenFileLibrary::reset();
}
