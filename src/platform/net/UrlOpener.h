#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Hands a web address to the system browser, or a packaged document to the desktop's viewer,
/// through `xdg-open` started with an argument list (never a shell). Only http and https
/// addresses and regular files inside the assets folder are passed on; anything else is refused.
/// Every outcome is a result, never an exception.
class UrlOpener {
public:
    enum class Status { Opened, Refused, NotFound, Failed };
    struct Result {
        Status status;
        std::string message;
        bool ok() const { return status == Status::Opened; }
    };

    /// Starts a program with these arguments (argv[0] is looked up on PATH); returns 0, or the
    /// error number of a failed start. Tests pass one that records instead.
    using SpawnFunction = std::function<int(const std::vector<std::string>& argv)>;

    static constexpr const char* OPENER = "xdg-open";

    explicit UrlOpener(std::filesystem::path assetsRoot, SpawnFunction spawn = {});

    Result openUrl(const std::string& url) const;
    /// `assetPath` is relative to the assets folder, e.g. "book/Vantry.pdf".
    Result openDocument(const std::string& assetPath) const;

    /// The default spawn: posix_spawnp without a shell; the child is reaped in the background.
    static int spawnDetached(const std::vector<std::string>& argv);

private:
    Result launch(const std::string& argument) const;

    std::filesystem::path m_assetsRoot;
    SpawnFunction m_spawn;
};

} // namespace platform
