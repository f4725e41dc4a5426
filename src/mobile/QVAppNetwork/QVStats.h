#pragma once

#include <optional>
#include <string>

namespace mobile {

/// The statistics entry point the analytics facade calls; silent until the maker's service
/// has started.
class QVStats {
public:
    static void action(const std::string& name,
                       const std::optional<std::string>& arg = std::nullopt);
    static void startLevel(const std::string& levelId);
    static void finishLevel(const std::string& levelId, int score, int starsPercent, bool isFinal);
    static void userAction();
};

} // namespace mobile
