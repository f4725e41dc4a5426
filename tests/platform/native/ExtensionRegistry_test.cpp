/*
 * Covers the registry that makes native extension contexts by id, and the fake context that stands
 * in for a native side. A factory registered under an id is called for each request with the asked
 * type; with no factory, or with one that throws, the caller gets null and no exception. The fake
 * context then plays the native part: it answers calls from a script, records them, and sends
 * status events to its listeners.
 */
#include "platform/native/ExtensionRegistry.h"
#include "support/doubles/FakeExtensionContext.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {
const std::string DEVICE_ID = "com.kelmo.deviceid.DeviceIdContext";
const std::string OPEN_FILE = "com.kelmo.openfile.OpenFileContext";
} // namespace

TEST(ExtensionRegistry, OnThisDesktopNoContextCanBeMade) {
    ExtensionRegistry registry;
    // The registry starts with no usable factory for either id, so null is the normal answer and
    // callers must be ready for it.
    EXPECT_EQ(registry.createContext(DEVICE_ID), nullptr);
    EXPECT_EQ(registry.createContext(OPEN_FILE, "openFile"), nullptr);
}

TEST(ExtensionRegistry, ARegisteredFactoryMakesANewContextOfTheAskedType) {
    ExtensionRegistry registry;
    // The factory receives the asked type at each call, so a single registration can serve several
    // types under one id.
    registry.registerContext(OPEN_FILE, [](const std::string& type) {
        return std::make_shared<FakeExtensionContext>(OPEN_FILE, type);
    });
    auto first = registry.createContext(OPEN_FILE, "openFile");
    auto second = registry.createContext(OPEN_FILE, "openFile");
    ASSERT_NE(first, nullptr);
    // Contexts are not cached: two equal requests give two separate objects, so listeners added to
    // one are not shared with the other.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->contextId(), OPEN_FILE);
    EXPECT_EQ(first->contextType(), "openFile");
    EXPECT_EQ(registry.createContext(DEVICE_ID), nullptr) << "ids are not mixed up";
    registry.unregisterContext(OPEN_FILE);
    EXPECT_EQ(registry.createContext(OPEN_FILE, "openFile"), nullptr);
}

TEST(ExtensionRegistry, AFactoryThatFailsMakesNone) {
    ExtensionRegistry registry;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // returning void, which does not fit the factory's signature.
    registry.registerContext(DEVICE_ID,
                             [](const std::string&) -> std::shared_ptr<IExtensionContext> {
                                 throw std::runtime_error("no native side");
                             });
    EXPECT_EQ(registry.createContext(DEVICE_ID), nullptr);
}

TEST(FakeExtensionContext, AnswersInTurnRecordsCallsAndFailsUnknownFunctions) {
    FakeExtensionContext context(DEVICE_ID, "");
    // Answers are used up in order and the last one then repeats: three calls give "", "Tablet 7",
    // "Tablet 7".
    context.answerInTurn("getDeviceModel", {"", "Tablet 7"});
    EXPECT_EQ(context.call("getDeviceModel", {}), "");
    EXPECT_EQ(context.call("getDeviceModel", {}), "Tablet 7");
    EXPECT_EQ(context.call("getDeviceModel", {}), "Tablet 7");
    EXPECT_THROW(context.call("getAppList", {"^com\\."}), std::runtime_error);
    // Three model calls plus the failed one make 4, so a call to an unscripted function is
    // recorded before it throws and sits at index 3.
    ASSERT_EQ(context.calls().size(), 4u);
    EXPECT_EQ(context.calls()[3].arguments, std::vector<nlohmann::json>{"^com\\."});
    // Overrides the answers scripted earlier for the same function.
    context.fail("getDeviceModel");
    EXPECT_THROW(context.call("getDeviceModel", {}), std::runtime_error);
}

TEST(FakeExtensionContext, StatusEventsCarryCodeAndLevel) {
    FakeExtensionContext context(OPEN_FILE, "openFile");
    std::vector<std::pair<std::string, std::string>> seen;
    context.addEventListener(StatusEvent::STATUS, [&](Event& e) {
        auto& status = static_cast<StatusEvent&>(e);
        seen.emplace_back(status.code(), status.level());
    });
    context.sendStatus("READY", "OK");
    // Same code with another level: both parts must be carried, since the code alone would not
    // tell success from error.
    context.sendStatus("READY", "ERROR");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"READY", "OK"},
                                                                      {"READY", "ERROR"}}));
}
