#pragma once

#include "games/gorvix/data/IPresentationData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace gorvix {

class LevelStats;

/// One playable maze: its file, its time limits and star thresholds, whether it may be played and
/// the player's results on it.
class ILevel : public virtual IPresentationData {
public:
    static constexpr const char* LEVEL_DATA_CHANGE = "levelDataChange";
    static constexpr const char* SOURCE_CHANGE = "sourceChange";
    static constexpr const char* STATS_CHANGE = "statsChange";

    /// Seconds: the header's timeMax + 90; 0 until a header has been read.
    virtual std::uint32_t maxTime() const = 0;
    /// Stars (1 to 3) for a run that ends with `timeLeft` seconds left.
    virtual std::uint32_t milestoneAt(std::uint32_t timeLeft) const = 0;
    virtual bool unlocked() const = 0;
    /// Stores the flag at once (once the level is loaded).
    virtual void setUnlocked(bool unlocked) = 0;
    /// The level file's path among the packaged files, "levels/level_07.txt".
    virtual const std::string& source() const = 0;
    /// A screen shown before the level starts, by its view name; empty for none.
    virtual const std::string& onStartClass() const = 0;
    virtual const nlohmann::json& onStartData() const = 0;
    /// None until the level is first started or a stored record brings them.
    virtual LevelStats* stats() const = 0;
    /// Scores a won run and stores it; true for a new record.
    virtual bool updateStats(std::uint32_t timeLeft, std::uint32_t gameScore,
                             std::uint32_t chapterIndex, std::uint32_t levelIndex) = 0;
    /// Takes the level file's header, an object or JSON text; false when it is neither.
    virtual bool parseJSON(const nlohmann::json& header) = 0;
    /// Reads the level's record from the main store.
    virtual void load() = 0;

    /// The file name of `source` without folder and extension: the key in the main store.
    virtual std::string getLevelID() const = 0;
    virtual void incAttempts() = 0;
    /// Writes the record and flushes the store; nothing before load().
    virtual void save() = 0;
};

} // namespace gorvix
