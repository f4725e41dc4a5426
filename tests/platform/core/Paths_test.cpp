// Where an application finds its packaged data and keeps the player's files, from what its
// main() says about it and from the environment.
#include "platform/core/Paths.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using platform::AppIdentity;
using platform::Paths;

namespace {

/// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive a change of the environment. An empty value means the variable is removed
    // for the test, which differs from setting it to an empty string.
    EnvVar(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Kept as a plain pointer and used again by the destructor, so the name must outlive this
    // object. The tests pass string literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

AppIdentity demoApp() {
    AppIdentity app;
    app.name = "demo";
    app.envPrefix = "DEMO_";
    // Relative to the folder of the program: from prefix/bin it leads to prefix/share/demo/assets.
    app.assetsBesideExecutable = "../share/demo/assets";
    app.configuredAssets = "/configured/assets";
    return app;
}

} // namespace

TEST(Paths, PackagedDataFromTheEnvironmentBesideTheExecutableInstalledOrConfigured) {
    testsupport::StorageTestDir dir;
    // An installed tree: prefix/bin/demo and prefix/share/demo/assets; and a build tree with
    // its own assets folder beside the program.
    std::filesystem::create_directories(dir / "prefix/bin");
    std::filesystem::create_directories(dir / "prefix/share/demo/assets");
    std::filesystem::create_directories(dir / "build/assets");
    struct Case {
        const char* env;
        std::filesystem::path executable;
        std::filesystem::path expected;
    };
    // Paths compare by their text, so the installed case also needs the ".." folded away. The rows
    // run down the order of preference: the variable wins although the installed folder exists,
    // then come the two folders near the program, and the configured path serves a program with
    // neither folder or an empty path.
    const Case cases[] = {
        {"/from/env", dir / "prefix/bin/demo", "/from/env"},
        {nullptr, dir / "prefix/bin/demo", dir / "prefix/share/demo/assets"},
        {nullptr, dir / "build/demo", dir / "build/assets"},
        {nullptr, dir / "elsewhere/demo", "/configured/assets"},
        {nullptr, {}, "/configured/assets"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so a value set for one case is gone before the next.
        EnvVar assets("DEMO_ASSETS", c.env ? std::optional<std::string>(c.env) : std::nullopt);
        EXPECT_EQ(Paths::fromEnvironment(demoApp(), c.executable).assets, c.expected)
            << c.executable;
    }
}

TEST(Paths, PlayerFilesAreNamedAfterTheApplication) {
    // Both are removed first, since a value left in the developer's own environment would win over
    // the XDG folders checked below.
    EnvVar data("DEMO_DATA_DIR", std::nullopt);
    EnvVar settings("DEMO_SETTINGS", std::nullopt);
    EnvVar xdgData("XDG_DATA_HOME", "/xdg/data");
    EnvVar xdgConfig("XDG_CONFIG_HOME", "/xdg/config");
    Paths p = Paths::fromEnvironment(demoApp());
    EXPECT_EQ(p.data, "/xdg/data/demo");
    EXPECT_EQ(p.settingsFile, "/xdg/config/demo/settings.json");

    // A second guard on the same variable nests inside the first. Destruction runs in reverse
    // order, so this one puts back the unset state and the earlier one then restores what was
    // there before the test.
    EnvVar posedData("DEMO_DATA_DIR", "/posed/data");
    EnvVar posedSettings("DEMO_SETTINGS", "/posed/settings.json");
    p = Paths::fromEnvironment(demoApp());
    EXPECT_EQ(p.data, "/posed/data");
    EXPECT_EQ(p.settingsFile, "/posed/settings.json");

    // Another application's variables are not ours.
    AppIdentity other = demoApp();
    other.name = "other";
    other.envPrefix = "OTHER_";
    p = Paths::fromEnvironment(other);
    EXPECT_EQ(p.data, "/xdg/data/other");
    EXPECT_EQ(p.settingsFile, "/xdg/config/other/settings.json");
}

TEST(Paths, TheRunningProgramIsFoundWithoutItsCommandLine) {
    std::filesystem::path self = Paths::executable("fallback");
    EXPECT_TRUE(self.is_absolute()) << self;
    // Tied to the file name of the test program, so renaming that target means changing this too.
    // Getting "fallback" here would mean the lookup had failed.
    EXPECT_EQ(self.filename(), "test_platform_core");
}
