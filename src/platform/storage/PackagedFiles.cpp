/*
 * Reads packaged files either at once or as a task posted to the scheduler, which reports through
 * the returned FileRead. The caller must keep that handle, since dropping it ends the read without
 * an event.
 */
#include "platform/storage/PackagedFiles.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/FileNames.h"

namespace platform {

std::unique_ptr<FileRead> PackagedFiles::read(const std::string& relativePath) {
    auto read = std::make_unique<FileRead>(relativePath);
    FileRead* target = read.get();
    std::weak_ptr<const bool> alive = target->lifeToken();
    // The root is copied so that the read does not depend on this object outliving it.
    m_scheduler.post([root = m_root, target, alive, relativePath] {
        // The token is tested first, because target may already be destroyed and must not be
        // touched then.
        if (alive.expired() || !target->m_pending)
            return;
        // Cleared before the event goes out, so a listener sees pending() as false.
        target->m_pending = false;
        std::optional<std::string> contents;
        std::string message;
        if (!isSafeRelativePath(relativePath)) {
            message = "refused packaged path \"" + relativePath + "\"";
        } else {
            contents = readWholeFile(root / relativePath);
            if (!contents)
                message = "cannot read packaged file \"" + relativePath + "\"";
        }
        if (contents) {
            // Sending is the last use of target, so a listener may destroy the handle.
            target->dispatchEvent(FileEvent(Event::COMPLETE, relativePath, std::move(*contents)));
        } else {
            Log::warning(message);
            target->dispatchEvent(FileEvent(FileEvent::IO_ERROR, relativePath, {}, message));
        }
    });
    return read;
}

std::optional<std::string> PackagedFiles::readNow(const std::string& relativePath) const {
    auto file = resolveUnder(m_root, relativePath);
    if (!file)
        return std::nullopt;
    return readWholeFile(*file);
}

} // namespace platform
