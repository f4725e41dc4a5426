#include "platform/net/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/net/WebUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t MAX_URL_LENGTH = 2048;

/// Printable ASCII without the characters a URL never holds unescaped; this also keeps out
/// spaces, quotes and back-ticks, so nothing here can look like more than one word.
bool urlCharactersAreSafe(const std::string& url) {
    static constexpr const char* UNSAFE = " \"<>\\^`{|}";
    return std::all_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && !std::strchr(UNSAFE, c);
    });
}

bool isInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

} // namespace

UrlOpener::UrlOpener(std::filesystem::path assetsRoot, SpawnFunction spawn)
    : m_assetsRoot(std::move(assetsRoot)), m_spawn(spawn ? std::move(spawn) : &spawnDetached) {}

UrlOpener::Result UrlOpener::openUrl(const std::string& url) const {
    if (url.empty() || url.size() > MAX_URL_LENGTH || url.front() == '-' ||
        !urlCharactersAreSafe(url) || !WebUrl::isHttpOrHttps(url))
        return {Status::Refused, "only plain http and https addresses are opened"};
    return launch(url);
}

UrlOpener::Result UrlOpener::openDocument(const std::string& assetPath) const {
    std::filesystem::path relative(assetPath);
    if (assetPath.empty() || relative.is_absolute() || assetPath.front() == '-')
        return {Status::Refused, "documents are opened from the assets folder only"};
    std::error_code error;
    std::filesystem::path root = std::filesystem::canonical(m_assetsRoot, error);
    if (error)
        return {Status::NotFound, "no assets folder"};
    // Resolves ".." and links, so the check below sees where the file really is.
    std::filesystem::path file = std::filesystem::weakly_canonical(root / relative, error);
    if (error || !isInside(root, file))
        return {Status::Refused, "documents are opened from the assets folder only"};
    if (!std::filesystem::is_regular_file(file, error))
        return {Status::NotFound, "no such document: " + assetPath};
    return launch(file.string());
}

UrlOpener::Result UrlOpener::launch(const std::string& argument) const {
    int error = m_spawn({OPENER, argument});
    if (error != 0) {
        Log::warning(std::string("cannot start ") + OPENER + ": " + std::strerror(error));
        return {Status::Failed, std::strerror(error)};
    }
    return {Status::Opened, {}};
}

int UrlOpener::spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0)
        return error;
    // The opener hands over to the browser and exits; waiting for it off the main thread keeps
    // it from lingering as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 0;
}

} // namespace platform
