#include "games/gorvix/data/Level.h"

#include "games/gorvix/utils/JsonValues.h"
#include "platform/core/JsonInput.h"
#include "platform/storage/LocalStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gorvix {

namespace {
// A level's times stay within an hour, so no sum or countdown built on them can overflow.
constexpr std::uint32_t HEADER_MAX = 3600;

// A key that is missing gives 0 for the value computed from it; a key that is there but holds
// something other than a positive number counts as `least` seconds, to which the bonus is still
// added.
std::uint32_t headerValue(const nlohmann::json& header, const char* key, std::uint32_t bonus,
                          std::uint32_t least = 0) {
    auto it = header.find(key);
    if (it == header.end())
        return 0;
    return std::max(least, toUnsigned(*it, HEADER_MAX)) + bonus;
}
} // namespace

Level::Level(platform::LocalStore& store, std::string source)
    : m_store(store), m_source(std::move(source)) {}

std::uint32_t Level::milestoneAt(std::uint32_t timeLeft) const {
    if (!m_headerRead)
        return 1;
    std::uint32_t used = m_maxTime - std::min(timeLeft, m_maxTime);
    if (used <= m_thresholds[2])
        return 3;
    if (used <= m_thresholds[1])
        return 2;
    return 1;
}

void Level::setUnlocked(bool unlocked) {
    m_unlocked = unlocked;
    save();
}

void Level::setSource(const std::string& source) {
    changeText(m_source, source, SOURCE_CHANGE);
}

void Level::setCompleteView(const std::string& view) {
    changeText(m_completeView, view, COMPLETE_VIEW_CHANGE);
}

std::uint32_t Level::timePointsFor(std::uint32_t stars, std::uint32_t timeLeft,
                                   std::uint32_t maxTime) {
    // Without a time limit there is no share of time left: the stars alone count.
    double share =
        maxTime == 0 ? 0.0 : static_cast<double>(timeLeft) / static_cast<double>(maxTime);
    double points = std::trunc((static_cast<double>(stars) + share) * POINTS_PER_STAR);
    if (points >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(points);
}

bool Level::updateStats(std::uint32_t timeLeft, std::uint32_t gameScore, std::uint32_t chapterIndex,
                        std::uint32_t levelIndex) {
    LevelStats& stats = ensureStats();
    std::uint32_t previousStars = stats.bestMilestone();
    std::uint32_t previousScore = stats.bestScore();

    stats.setGameScore(gameScore);
    std::uint64_t levelNumber = 10ull * chapterIndex + levelIndex + 1;
    stats.setLevelPoints(saturatingAdd(0, 100 * levelNumber));
    std::uint32_t stars = milestoneAt(timeLeft);
    stats.setMilestoneReached(stars);
    stats.setTimePoints(timePointsFor(stars, timeLeft, m_maxTime));
    stats.raiseBestScore(stats.totalPoints());

    save();
    dispatchEvent(platform::Event(STATS_CHANGE));
    return stars > previousStars || (stars == previousStars && previousScore < stats.totalPoints());
}

bool Level::parseJSON(const nlohmann::json& header) {
    nlohmann::json parsed =
        header.is_string() ? platform::JsonInput::parse(header.get<std::string>()) : header;
    if (!parsed.is_object())
        return false;
    // A limit of no time at all would fail the level before the player could move.
    m_maxTime = headerValue(parsed, "timeMax", BONUS_TIME, 1);
    m_thresholds = {headerValue(parsed, "time1M", BONUS_TIME), headerValue(parsed, "time2M", 0),
                    headerValue(parsed, "time3M", 0)};
    m_headerRead = true;
    dispatchEvent(platform::Event(LEVEL_DATA_CHANGE));
    return true;
}

void Level::load() {
    auto record = m_store.get(getLevelID());
    if (record && record->is_object()) {
        if (auto lock = record->find("lock"); lock != record->end() && lock->is_boolean())
            m_unlocked = !lock->get<bool>();
        if (auto stats = record->find("stats"); stats != record->end() && stats->is_object())
            ensureStats().load(*stats);
    }
    m_loaded = true;
}

std::string Level::getLevelID() const {
    size_t slash = m_source.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = m_source.rfind('.');
    size_t end = dot == std::string::npos || dot < start ? m_source.size() : dot;
    return m_source.substr(start, end - start);
}

void Level::incAttempts() {
    ensureStats().incAttempts();
}

void Level::save() {
    if (!m_loaded)
        return;
    nlohmann::json record = {{"lock", !m_unlocked}};
    if (m_stats)
        record["stats"] = m_stats->save();
    m_store.set(getLevelID(), std::move(record));
    m_store.flush();
}

LevelStats& Level::ensureStats() {
    if (!m_stats) {
        m_stats = std::make_unique<LevelStats>();
        dispatchEvent(platform::Event(STATS_CHANGE));
    }
    return *m_stats;
}

} // namespace gorvix
