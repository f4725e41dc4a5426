/*
 * Works out layout ratios and opens screens by name. Both work without a context or a navigator:
 * the ratio falls back to 1 and a push returns false.
 */
#include "games/gorvix/views/ScreenContext.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace gorvix {

double ScreenContext::designRatio(double width, double height) {
    return std::min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
}

double ScreenContext::designRatio(const platform::UIContext* ctx) {
    if (!ctx)
        return 1;
    // A 1600 x 720 stage gives min(2, 1.5) = 1.5, so the 800 x 480 design still fits its height.
    return designRatio(ctx->stage().stageWidth(), ctx->stage().stageHeight());
}

const platform::ViewClass* ScreenContext::find(const platform::View& from,
                                               const std::string& name) {
    platform::ViewNavigator* nav = from.navigator();
    const platform::ViewClass* screen = nav ? nav->findViewClass(name) : nullptr;
    if (!screen)
        platform::Log::warning("no screen registered as " + name);
    return screen;
}

bool ScreenContext::push(platform::View& from, const std::string& name, std::any data) {
    const platform::ViewClass* screen = find(from, name);
    // find() returns a screen only when `from` has a navigator, so the navigator needs no second
    // null check here.
    return screen && from.navigator()->pushView(*screen, std::move(data));
}

} // namespace gorvix
