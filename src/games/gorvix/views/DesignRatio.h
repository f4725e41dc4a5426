#pragma once

#include "platform/display/Stage.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

/// The stage's size against the 800 x 480 design canvas (its smaller ratio), for screens that
/// lay themselves out while they are made, before the scaler is handed to them; 1 off stage.
inline double designRatio(const platform::UIContext* ctx) {
    if (!ctx)
        return 1;
    return std::min(ctx->stage().stageWidth() / 800.0, ctx->stage().stageHeight() / 480.0);
}

} // namespace gorvix
