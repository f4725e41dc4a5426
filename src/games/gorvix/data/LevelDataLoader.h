#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/storage/PackagedFiles.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gorvix {

class ILevel;

/// Reads a level's file for play: gives the header line to the level and keeps the grid rows.
/// The rows of the last level read stay held, so going back into the same level costs no read
/// and completes at once. A file that cannot be read, or whose header is not a JSON object, ends
/// with "ioError" (a platform::FileEvent with a message) instead of "complete", so the game
/// screen can leave the level rather than wait for ever; so does a grid over the size limit.
class LevelDataLoader : public platform::EventDispatcher {
public:
    static constexpr const char* IO_ERROR = platform::FileEvent::IO_ERROR;
    /// The largest grid played; the shipped ones are 17 x 10. A larger file ends in "ioError".
    static constexpr std::size_t MAX_COLUMNS = 64;
    static constexpr std::size_t MAX_ROWS = 64;

    explicit LevelDataLoader(platform::PackagedFiles& files) : m_files(files) {}

    /// Sends "complete" when the rows of `level` are ready: before returning when they are held.
    void load(ILevel& level);
    /// The grid rows of the last completed read; empty before it.
    const std::vector<std::string>& data() const;
    bool hasData() const { return m_rows.has_value(); }
    std::uint32_t width() const;
    std::uint32_t height() const;
    /// Drops a running read (its level is read again by the next load); held rows stay.
    void close();

private:
    void startRead();
    void onComplete(const platform::FileEvent& event);
    void fail(const std::string& message);

    platform::PackagedFiles& m_files;
    ILevel* m_level = nullptr;
    std::unique_ptr<platform::FileRead> m_read;
    std::optional<std::vector<std::string>> m_rows;
};

} // namespace gorvix
