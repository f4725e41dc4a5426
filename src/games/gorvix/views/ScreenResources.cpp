/*
 * Answers each question by looking up the AssetsBundle of the given context at the time of the
 * call; nothing is kept here between calls.
 */
#include "games/gorvix/views/ScreenResources.h"

#include "games/gorvix/resources/AssetsBundle.h"

namespace gorvix {

double ScreenResources::scaleDifference(const platform::UIContext* context) {
    return AssetsBundle::of(context).scaleDifference();
}

std::optional<std::string> ScreenResources::bundleFile(const platform::UIContext* context,
                                                       const std::string& name) {
    return AssetsBundle::of(context).classFile(name);
}

} // namespace gorvix
