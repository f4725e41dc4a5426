#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

namespace gorvix {

/// Ground the dog digs through: only the dog enters it, scoring "dust", and it is gone.
class WeakTile : public mobile::MyGameObject {
public:
    WeakTile();
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void enter(mobile::MyGameObject& mover) override;

protected:
    /// Plays a sound if the piece goes while a play runs (not while a play is torn down).
    void soundIfPlaying(const std::string& id, const std::string& asset);
};

} // namespace gorvix
