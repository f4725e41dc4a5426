/*
 * Hands out picture classes by name from a fixed list, making each through Picture on its first
 * request and keeping it in a map that all callers share.
 */
#include "mobile/incentives/Assets.h"

#include "mobile/lib/Picture.h"

#include <algorithm>

namespace mobile {

std::map<std::string, platform::ClassFactory> Assets::s_images;

const std::vector<std::string>& Assets::names() {
    static const std::vector<std::string> all{
        "BackgroundImage", "QVSignImage",    "TopBarImage",        "PresentImage",
        "GoldPotImage",    "GoldCoinsImage", "OpenedPresentImage", "TalkBubbleImage",
        "QVGirlImage",     "IdleTobbitImage"};
    return all;
}

platform::ClassFactory Assets::getImage(const std::string& name) {
    // A name outside the list gives an empty factory and never enters the map, so callers test the
    // result before calling create.
    const auto& all = names();
    if (std::find(all.begin(), all.end(), name) == all.end())
        return {};
    auto it = s_images.find(name);
    if (it == s_images.end())
        it = s_images.emplace(name, Picture::pictureClass(name)).first;
    return it->second;
}

} // namespace mobile
