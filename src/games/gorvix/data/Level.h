#pragma once

#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/data/IViewAwareLevel.h"
#include "games/gorvix/data/PresentationData.h"
#include "games/gorvix/stats/LevelStats.h"

#include <array>
#include <memory>

namespace platform {
class LocalStore;
}

namespace gorvix {

/// A level of the chapter declaration, kept in the main store under its level id. Nothing is
/// written until load() has read the stored record, so the declaration's values never overwrite
/// the player's progress.
class Level : public PresentationData, public ILevel, public IViewAwareLevel {
public:
    static constexpr std::uint32_t BONUS_TIME = 90;
    static constexpr double POINTS_PER_STAR = 3000.0;

    Level(platform::LocalStore& store, std::string source);

    std::uint32_t maxTime() const override { return m_maxTime; }
    std::uint32_t milestoneAt(std::uint32_t timeLeft) const override;
    bool unlocked() const override { return m_unlocked; }
    void setUnlocked(bool unlocked) override;
    const std::string& source() const override { return m_source; }
    void setSource(const std::string& source);
    const std::string& onStartClass() const override { return m_onStartClass; }
    void setOnStartClass(std::string view) { m_onStartClass = std::move(view); }
    const nlohmann::json& onStartData() const override { return m_onStartData; }
    void setOnStartData(nlohmann::json data) { m_onStartData = std::move(data); }
    LevelStats* stats() const override { return m_stats.get(); }
    bool updateStats(std::uint32_t timeLeft, std::uint32_t gameScore, std::uint32_t chapterIndex,
                     std::uint32_t levelIndex) override;
    bool parseJSON(const nlohmann::json& header) override;
    void load() override;
    std::string getLevelID() const override;
    void incAttempts() override;
    void save() override;

    const std::string& completeView() const override { return m_completeView; }
    void setCompleteView(const std::string& view) override;

    bool loaded() const { return m_loaded; }
    /// The time points of a won run, in double precision as the scoring rule is written.
    static std::uint32_t timePointsFor(std::uint32_t stars, std::uint32_t timeLeft,
                                       std::uint32_t maxTime);

private:
    LevelStats& ensureStats();

    platform::LocalStore& m_store;
    std::uint32_t m_maxTime = 0;
    std::array<std::uint32_t, 3> m_thresholds{};
    bool m_headerRead = false;
    bool m_unlocked = false;
    std::string m_source;
    std::unique_ptr<LevelStats> m_stats;
    std::string m_completeView;
    std::string m_onStartClass;
    nlohmann::json m_onStartData;
    bool m_loaded = false;
};

} // namespace gorvix
