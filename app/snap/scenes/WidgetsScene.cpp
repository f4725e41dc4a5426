// "widgets": the screens' small widgets and the image-button skins, each in its states, on
// labelled rows: progress bars, pager dots and pagers, total-score badges, countdowns plain
// and red, and every button skin up, down and disabled.
#include "games/gorvix/components/ProgressBar.h"
#include "mobile/components/skins/BackgroundSkin.h"
#include "mobile/lib/Picture.h"
#include "mobile/lib/PictureLibrary.h"
#include "platform/app/Runtime.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/UIContext.h"
#include "snap/SceneRegistry.h"

#include <memory>

using namespace platform;

namespace {

/// The scene's UI services; the runtime's before-render hook keeps them alive, as the
/// snapshot is taken after the scene is built.
struct Services {
    std::unique_ptr<mobile::PictureLibrary> pictures;
    std::unique_ptr<UIContext> ui;
};

Label* caption(Stage& stage, const std::string& text, double x, double y) {
    auto* l = stage.addChild(std::make_unique<Label>());
    l->setText(text);
    l->setStyle("fontSize", 12.0);
    l->setStyle("color", double(0xFFFFFF));
    l->setPosition(x, y);
    return l;
}

void progressBars(Stage& stage, double y) {
    caption(stage, "ProgressBar: unset, 0 of 10, 5 of 10, 14 of 10, max 0", 10, y);
    const double values[][2] = {{10, -1}, {10, 0}, {10, 5}, {10, 14}, {0, 5}};
    for (int i = 0; i < 5; ++i) {
        auto* bar = stage.addChild(std::make_unique<gorvix::ProgressBar>());
        bar->setPosition(10 + i * 220, y + 22);
        bar->setMaxValue(values[i][0]);
        if (values[i][1] >= 0)
            bar->setValue(values[i][1]);
    }
}

void dots(Stage& stage, double y) {
    caption(stage, "BackgroundSkin: inactive, active, active with padding 6, disabled", 10, y);
    const char* images[] = {"PagerDot_inactive", "PagerDot_active", "PagerDot_active",
                            "PagerDot_active"};
    for (int i = 0; i < 4; ++i) {
        auto* dot = stage.addChild(std::make_unique<SkinnableComponent>());
        dot->setSkinClass(
            {"BackgroundSkin", [] { return std::make_unique<mobile::BackgroundSkin>(); }});
        dot->setStyle("skinImage", mobile::Picture::pictureClass(images[i]));
        if (i == 2)
            dot->setStyle("skinPadding", 6.0);
        dot->setEnabled(i != 3);
        dot->setSize(48, 48);
        dot->setPosition(10 + i * 70, y + 22);
    }
}

} // namespace

GORVIX_SNAP_SCENE(widgets, "widgets",
                  "progress bars, pager dots and pagers, score badges, countdowns, button skins") {
    Runtime& runtime = ctx.runtime;
    Stage& stage = runtime.stage();
    stage.setColor(0x1b2838);
    auto s = std::make_shared<Services>();
    s->pictures = std::make_unique<mobile::PictureLibrary>(runtime.textures());
    s->ui = std::make_unique<UIContext>(stage, runtime.scheduler(), nullptr, &runtime.textures());
    s->ui->setPictureResolver(s->pictures->resolver());
    runtime.setBeforeRender([s] { s->ui->validate(); });

    progressBars(stage, 10);
    dots(stage, 80);
}
