// "kit": the component kit on the small test atlases of tests/fixtures/kit: one animation at
// two of its frames, a bitmap number, star rows (level and as a staircase) and a sprite-sheet
// button up and pressed; below them, samples of the game's six shared fonts. The first scene
// argument may name another fixture folder.
#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/data/BitmapFonts.h"
#include "mobile/components/buttons/SpriteSheetButtonSkin.h"
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/ui/UIContext.h"
#include "snap/SceneRegistry.h"

#include <any>
#include <memory>

using namespace platform;

namespace {
Sprite* panel(Stage& stage, double x, double y, double w, double h) {
    auto* p = stage.addChild(std::make_unique<Sprite>());
    p->setPosition(x, y);
    p->graphics().beginFill(0x263238);
    p->graphics().drawRect(0, 0, w, h);
    return p;
}

template <class T>
T* place(DisplayObjectContainer& parent, std::unique_ptr<T> c, double x, double y) {
    c->setPosition(x, y);
    return parent.addChild(std::move(c));
}
} // namespace

GORVIX_SNAP_SCENE(kitScene, "kit",
                  "sprite-sheet kit: animation at two frames, bitmap number, star rows, a "
                  "sprite-sheet button up and down") {
    Runtime& rt = ctx.runtime;
    Stage& stage = rt.stage();
    stage.setColor(0x101820);
    // The UI context lives while the scene is built and validated here; the stage outlives it
    // with its components laid out, and later frames only move the animation on.
    auto ui = std::make_unique<UIContext>(stage, rt.scheduler());
    rt.setBeforeRender([&ui] { ui->validate(); });
    TextureCache textures(ctx.args.empty()
                              ? std::string(GORVIX_SOURCE_ASSETS "/../tests/fixtures/kit")
                              : ctx.args[0]);

    // The animation: one idle at its first frame, one playing (two display frames ahead by
    // the time the picture is taken), both at twice their size.
    auto anim = mobile::SpriteSheetData::load(textures, "kit_anim", false);
    Sprite* animPanel = panel(stage, 20, 20, 260, 140);
    for (int i = 0; i < 2; ++i) {
        auto a = std::make_unique<mobile::AnimatedSpriteSheet>();
        a->setData(anim);
        a->setScaleX(2);
        a->setScaleY(2);
        a->setAutoPlay(i == 1);
        place(*animPanel, std::move(a), 20 + i * 120, 22);
    }
    rt.stepFrames(4);

    // A number in the digit font (design size 30) at 60 pixels.
    auto digits = mobile::BitmapFontData::load(textures, "kit_digits-p30");
    Sprite* numberPanel = panel(stage, 300, 20, 600, 140);
    auto number = std::make_unique<mobile::BitmapNumericText>();
    number->setData(digits);
    number->setStyle("fontSize", 60.0);
    number->setValue(1234567890);
    place(*numberPanel, std::move(number), 40, 20);
    auto small = std::make_unique<mobile::BitmapNumericText>();
    small->setData(digits);
    small->setValue(2027);
    place(*numberPanel, std::move(small), 40, 96);

    // Star rows: two stars at 48 pixels, three as a rising staircase, none.
    auto stars = mobile::BitmapFontData::load(textures, "kit_stars-p24");
    Sprite* starPanel = panel(stage, 20, 180, 540, 160);
    const struct {
        int value;
        double deltaY;
    } rows[] = {{2, 0}, {3, -10}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_unique<gorvix::BitmapMilestone>();
        m->setData(stars);
        m->setStyle("fontSize", 48.0);
        m->setDeltaY(rows[i].deltaY);
        m->setValue(rows[i].value);
        place(*starPanel, std::move(m), 20 + i * 170, 40);
    }

    // The sprite-sheet button twice: released, and held down (drawn at 0.9, centred).
    auto buttons = mobile::SpriteSheetData::load(textures, "kit_buttons", false);
    Sprite* buttonPanel = panel(stage, 580, 180, 320, 160);
    mobile::SpriteSheetButton* pressed = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_unique<mobile::SpriteSheetButton>();
        b->setSkinClass({"SpriteSheetButtonSkin",
                         [] { return std::make_unique<mobile::SpriteSheetButtonSkin>(); }});
        b->setStyle("frameUp", std::string("button_up"));
        b->setStyle("frameDown", std::string("button_down"));
        b->setStyle("frameDownScale", 0.9);
        b->setData(buttons);
        pressed = place(*buttonPanel, std::move(b), 30 + i * 150, 56);
    }
    // The game's own shared fonts, picked through the depot style by lower-case names.
    auto assets = std::make_shared<TextureCache>(GORVIX_SOURCE_ASSETS);
    std::shared_ptr<const mobile::IFontDepot> depot =
        std::make_shared<gorvix::BitmapFonts>(*assets);
    Sprite* fontPanel = panel(stage, 20, 360, 880, 190);
    const struct {
        const char* font;
        const char* text;
        double x, y;
    } samples[] = {{"counter_60", "12/45", 20, 20},  {"title_60", "LEVEL 7!", 260, 20},
                   {"score_60", "12,400", 20, 100},  {"symbols_60", "110", 330, 100},
                   {"symbols_135", "111", 560, 100}, {"default_60", ":7", 720, 20}};
    for (const auto& sample : samples) {
        auto t = std::make_unique<mobile::BitmapText>();
        t->setStyle("fontDepot", std::any(depot));
        t->setStyle("fontName", std::string(sample.font));
        t->setStyle("fontSize", 60.0);
        t->setText(sample.text);
        place(*fontPanel, std::move(t), sample.x, sample.y);
    }
    ui->validate();
    Point at = pressed->localToGlobal({60, 24});
    stage.touchBegin(1, at.x, at.y);
    ui->validate();
    rt.setBeforeRender(nullptr);
}
