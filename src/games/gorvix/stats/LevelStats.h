#pragma once

#include "platform/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace gorvix {

class Level;

/// The player's results on one level. The three point fields add up to the total whenever one of
/// them changes; the bests only ever rise.
class LevelStats : public platform::EventDispatcher {
public:
    static constexpr std::uint32_t MAX_STARS = 3;

    static constexpr const char* POINTS_CHANGE = "pointsChange";

    std::uint32_t levelPoints() const { return m_levelPoints; }
    void setLevelPoints(std::uint32_t value);
    std::uint32_t gameScore() const { return m_gameScore; }
    void setGameScore(std::uint32_t value);
    std::uint32_t timePoints() const { return m_timePoints; }
    void setTimePoints(std::uint32_t value);
    std::uint32_t totalPoints() const { return m_totalPoints; }

    std::uint32_t milestoneReached() const { return m_milestoneReached; }
    /// Raises bestMilestone too when the new value is higher.
    void setMilestoneReached(std::uint32_t value);
    std::uint32_t bestMilestone() const { return m_bestMilestone; }
    std::uint32_t bestScore() const { return m_bestScore; }
    std::uint32_t attempts() const { return m_attempts; }
    void incAttempts();

    /// The "stats" object of the level record.
    nlohmann::json save() const;
    /// Takes a "stats" object; a missing or unreadable field loads as 0.
    void load(const nlohmann::json& record);

private:
    friend class Level;
    void raiseBestScore(std::uint32_t score);
    void setPoints(std::uint32_t& field, std::uint32_t value);
    void sumPoints();

    std::uint32_t m_levelPoints = 0;
    std::uint32_t m_gameScore = 0;
    std::uint32_t m_timePoints = 0;
    std::uint32_t m_totalPoints = 0;
    std::uint32_t m_milestoneReached = 0;
    std::uint32_t m_bestMilestone = 0;
    std::uint32_t m_bestScore = 0;
    std::uint32_t m_attempts = 0;
};

} // namespace gorvix
