#pragma once

#include <string>

namespace gorvix {

/// The sound of one play as the game world asks for it: the dog's voices, explosions and the
/// level's ambience loop.
class IConductor {
public:
    virtual ~IConductor() = default;

    /// A dog sound of that kind, unless one was played less than 5 s ago.
    virtual void kivoBark() = 0;
    virtual void kivoPlay() = 0;
    virtual void kivoGrowl() = 0;
    virtual void kivoPant() = 0;
    /// An explosion sound, unless one began within the last 50 ms.
    virtual void explode() = 0;
    /// Starts the endless ambience of a level group's sound name; an unknown name plays nothing.
    virtual void playBackgroundMusic(const std::string& key) = 0;
};

} // namespace gorvix
