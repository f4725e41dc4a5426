/*
 * Holds one level's points, stars, best results and attempts, and turns them into a JSON record
 * and back. Each point setter goes through setPoints(), which renews the total before telling
 * listeners.
 */
#include "games/gorvix/stats/LevelStats.h"

#include "games/gorvix/utils/JsonValues.h"

#include <algorithm>

namespace gorvix {

// `field` is one of the three point members; an equal value ends here without an event.
void LevelStats::setPoints(std::uint32_t& field, std::uint32_t value) {
    if (field == value)
        return;
    field = value;
    sumPoints();
    dispatchEvent(platform::Event(POINTS_CHANGE));
}

void LevelStats::sumPoints() {
    // Widening before the addition keeps the sum from wrapping: 4000000000 time points plus
    // 500000000 game points are held at 4294967295 instead of becoming 205032704.
    m_totalPoints = saturatingAdd(m_levelPoints, std::uint64_t(m_timePoints) + m_gameScore);
}

void LevelStats::setLevelPoints(std::uint32_t value) {
    setPoints(m_levelPoints, value);
}
void LevelStats::setGameScore(std::uint32_t value) {
    setPoints(m_gameScore, value);
}
void LevelStats::setTimePoints(std::uint32_t value) {
    setPoints(m_timePoints, value);
}

void LevelStats::setMilestoneReached(std::uint32_t value) {
    m_milestoneReached = value;
    m_bestMilestone = std::max(m_bestMilestone, value);
}

void LevelStats::incAttempts() {
    // Stops at the largest value, where one more would wrap to 0.
    if (m_attempts < std::numeric_limits<std::uint32_t>::max())
        ++m_attempts;
}

void LevelStats::raiseBestScore(std::uint32_t score) {
    m_bestScore = std::max(m_bestScore, score);
}

nlohmann::json LevelStats::save() const {
    // The total is not stored, since load() adds it up again; the keys must match the ones read
    // there.
    return {{"game", m_gameScore},      {"level", m_levelPoints},
            {"time", m_timePoints},     {"stars", m_milestoneReached},
            {"bestM", m_bestMilestone}, {"bestS", m_bestScore},
            {"att", m_attempts}};
}

void LevelStats::load(const nlohmann::json& record) {
    auto field = [&record](const char* key) -> std::uint32_t {
        auto it = record.find(key);
        return it == record.end() ? 0 : toUnsigned(*it);
    };
    // Anything but an object leaves the present values alone and sends no event.
    if (!record.is_object())
        return;
    m_gameScore = field("game");
    m_levelPoints = field("level");
    m_timePoints = field("time");
    // A level has three stars at most; more in a damaged record would break the totals.
    m_milestoneReached = std::min(field("stars"), MAX_STARS);
    m_bestMilestone = std::min(field("bestM"), MAX_STARS);
    m_bestScore = field("bestS");
    m_attempts = field("att");
    sumPoints();
    // Lifts a stored best that is below the total: 500 with a total of 800 becomes 800.
    raiseBestScore(m_totalPoints);
    dispatchEvent(platform::Event(POINTS_CHANGE));
}

} // namespace gorvix
