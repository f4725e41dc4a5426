#pragma once

#include <cstdint>
#include <string>

namespace gorvix {

/// The game screen's reports to analytics; QVEventsAnalytics sends them on, tests record them.
class IGameScreenAnalytics {
public:
    virtual ~IGameScreenAnalytics() = default;
    virtual void view(const std::string& name) = 0;
    virtual void levelStart(const std::string& levelId) = 0;
    virtual void levelEnd(const std::string& levelId, std::uint32_t points, std::uint32_t stars,
                          std::uint32_t seconds, bool isFinal) = 0;
    virtual void replayButton(const std::string& levelId) = 0;
    virtual void hintButton(const std::string& levelId) = 0;
};

} // namespace gorvix
