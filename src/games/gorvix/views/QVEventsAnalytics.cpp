/*
 * Passes each game-screen report on, with its arguments unchanged, to the function of the same
 * name in mobile::QVEvents. It keeps no state of its own, so code written against
 * IGameScreenAnalytics can report without naming QVEvents.
 */
#include "games/gorvix/views/QVEventsAnalytics.h"

#include "mobile/util/QVEvents.h"

namespace gorvix {

void QVEventsAnalytics::view(const std::string& name) {
    mobile::QVEvents::view(name);
}

void QVEventsAnalytics::levelStart(const std::string& levelId) {
    mobile::QVEvents::levelStart(levelId);
}

void QVEventsAnalytics::levelEnd(const std::string& levelId, std::uint32_t points,
                                 std::uint32_t stars, std::uint32_t seconds, bool isFinal) {
    mobile::QVEvents::levelEnd(levelId, points, stars, seconds, isFinal);
}

void QVEventsAnalytics::replayButton(const std::string& levelId) {
    mobile::QVEvents::replayButton(levelId);
}

void QVEventsAnalytics::hintButton(const std::string& levelId) {
    mobile::QVEvents::hintButton(levelId);
}

} // namespace gorvix
