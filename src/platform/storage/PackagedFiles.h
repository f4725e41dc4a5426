#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/storage/FileEvent.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Scheduler;

/// A read under way. It sends one FileEvent, "complete" or "ioError", on a later loop turn;
/// cancel() or destroying the handle means nothing is sent.
class FileRead : public EventDispatcher {
public:
    explicit FileRead(std::string path) : m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }
    bool pending() const { return m_pending; }
    void cancel() { m_pending = false; }

private:
    friend class PackagedFiles;
    std::string m_path;
    bool m_pending = true;
};

/// Files packaged with the game, read by their path inside the assets folder. Reads complete
/// through the scheduler, never inside the call, so a caller can attach its listeners after
/// starting the read and never sees its handler run before it returns.
class PackagedFiles {
public:
    PackagedFiles(std::filesystem::path root, Scheduler& scheduler)
        : m_root(std::move(root)), m_scheduler(scheduler) {}

    const std::filesystem::path& root() const { return m_root; }

    /// Starts reading `relativePath`; the contents are the same whether the caller wants them as
    /// text (FileEvent::text) or bytes (FileEvent::bytes). An unsafe path fails the same way as a
    /// missing file: "ioError" on a later turn.
    std::unique_ptr<FileRead> read(const std::string& relativePath);

    /// Reads at once, for the few tables needed while the game is being put together, before
    /// the loop runs. Nothing for an unsafe path or an unreadable file.
    std::optional<std::string> readNow(const std::string& relativePath) const;

private:
    std::filesystem::path m_root;
    Scheduler& m_scheduler;
};

} // namespace platform
