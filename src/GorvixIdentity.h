#pragma once

#include "platform/core/AppIdentity.h"

namespace gorvix {

/// The game's name, environment prefix ("GORVIX_"), version and the places of its packaged data,
/// which the executables hand to the platform when they start it.
class GorvixIdentity {
public:
    static platform::AppIdentity get();
};

} // namespace gorvix
