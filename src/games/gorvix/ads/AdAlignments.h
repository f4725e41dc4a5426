#pragma once

#include "platform/native/IInterstitialAdClient.h"

namespace gorvix {

/// Banner alignment codes, one set for both directions; any other code means centre.
class AdAlignments {
public:
    static constexpr int AD_ALIGN_LEFT = 0;
    static constexpr int AD_ALIGN_CENTER = 1;
    static constexpr int AD_ALIGN_RIGHT = 2;
    static constexpr int AD_ALIGN_TOP = 3;
    static constexpr int AD_ALIGN_BOTTOM = 4;

    static platform::AdAlign toAlign(int code);
};

} // namespace gorvix
