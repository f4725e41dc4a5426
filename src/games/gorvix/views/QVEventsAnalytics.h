#pragma once

#include "games/gorvix/views/IGameScreenAnalytics.h"

namespace gorvix {

/// The game screen's reports, through the game's analytics facade.
class QVEventsAnalytics : public IGameScreenAnalytics {
public:
    void view(const std::string& name) override;
    void levelStart(const std::string& levelId) override;
    void levelEnd(const std::string& levelId, std::uint32_t points, std::uint32_t stars,
                  std::uint32_t seconds, bool isFinal) override;
    void replayButton(const std::string& levelId) override;
    void hintButton(const std::string& levelId) override;
};

} // namespace gorvix
