/*
 * Reads, checks, deletes and replaces files in one folder. Each operation first passes its name
 * through resolveUnder, and a refused name ends it before the disk is touched. Writing goes
 * through a neighbouring temporary file in a fixed order: write, sync, close, rename, then sync
 * the folder.
 */
#include "platform/storage/AppStorage.h"

#include "platform/core/Log.h"
#include "platform/storage/FileNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads errno for its message, so it must be called before anything else changes errno. It returns
// false so that callers can return its result directly.
bool fail(const std::filesystem::path& file, const char* what) {
    Log::error("cannot write " + file.string() + ": " + what + ": " + std::strerror(errno));
    return false;
}

// write() may take less than it was given: if it takes 4 of 10 bytes, the loop goes on with the
// other 6. A signal that interrupts it is no failure, so the same bytes are tried again.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> AppStorage::read(std::string_view name) const {
    auto file = resolveUnder(m_directory, name);
    if (!file)
        return std::nullopt;
    return readWholeFile(*file);
}

bool AppStorage::exists(std::string_view name) const {
    auto file = resolveUnder(m_directory, name);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

bool AppStorage::remove(std::string_view name) {
    auto file = resolveUnder(m_directory, name);
    std::error_code ec;
    return file && std::filesystem::remove(*file, ec);
}

bool AppStorage::write(std::string_view name, std::string_view contents) {
    auto file = resolveUnder(m_directory, name);
    if (!file) {
        Log::error("refused storage file name \"" + std::string(name) + "\"");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    // In the same folder as the target, because rename cannot cross file systems.
    std::filesystem::path temp = file->string() + ".tmp";

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(*file, "creating the temporary file");
    // Synced before the rename; otherwise a crash could leave the final name on contents that had
    // not reached the disk.
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    int savedErrno = errno;
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        std::filesystem::remove(temp, ec);
        return fail(*file, "writing the temporary file");
    }
    if (::rename(temp.c_str(), file->c_str()) != 0) {
        // Deleting the temporary file can change errno, which fail() is about to report.
        int renameErrno = errno;
        std::filesystem::remove(temp, ec);
        errno = renameErrno;
        return fail(*file, "replacing the old file");
    }
    // The rename is only durable once the folder's entry is on disk too.
    int dir = ::open(file->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace platform
