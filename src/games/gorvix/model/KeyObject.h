#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

#include <string>

namespace gorvix {

/// A piece that holds the doors shut: each one counts a key in the world from the moment it is
/// bound, and the doors open only when no key is counted.
class KeyObject : public mobile::MyGameObject {
public:
    static inline const std::string KEY_SIGNAL = "updatekeys";

protected:
    void onInit() override;
};

} // namespace gorvix
