/*
 * Checks a button that draws its up and down frames from one atlas picture. Styles name the
 * frames, the data gives the atlas, and the skin's sheet draws the frame for the current state, so
 * the tests compare the source rectangle in the sheet's drawing commands. Offset and scale of the
 * pressed frame must be undone on release. The later tests settle who may dispose an atlas that
 * several buttons can share.
 */
#include "mobile/components/buttons/SpriteSheetButtonSkin.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/Graphics.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

#include <any>

using namespace mobile;
using platform::Graphics;
using platform::Rect;

namespace {
// Makes a new skin at each call, since every button needs its own.
platform::ClassFactory sheetSkin() {
    return {"SpriteSheetButtonSkin", [] { return std::make_unique<SpriteSheetButtonSkin>(); }};
}

/// "up" 100 x 50 and "down" 100 x 50, plus a small "tiny" 60 x 30.
std::shared_ptr<SpriteSheetData> buttonAtlas(bool disposable = true) {
    // The three frames lie side by side in a 300 x 50 picture, so the x of a drawn source
    // rectangle tells which one it is: 0 for "up", 100 for "down", 200 for "tiny".
    return std::make_shared<SpriteSheetData>(
        platform::Texture::create(300, 50),
        kittest::atlasXml(
            {{"up", 0, 0, 100, 50}, {"down", 100, 0, 100, 50}, {"tiny", 200, 0, 60, 30}}),
        disposable);
}

// A button on a stage with both frames and a click sound set. It keeps the names of the requested
// sounds and not just a count, so a test can tell which sound was asked for.
struct Pressable {
    kittest::TestBed bed;
    SpriteSheetButton* button = nullptr;
    std::vector<std::string> sounds;

    explicit Pressable(std::shared_ptr<SpriteSheetData> data = buttonAtlas(),
                       std::optional<double> downScale = std::nullopt) {
        bed.shared.addEventListener(SoundEvent::CLICK_SOUND, [this](platform::Event& e) {
            // The sound in the event is a variant. std::get throws if it holds anything but a
            // name, so another kind of sound would not pass unnoticed.
            sounds.push_back(std::get<std::string>(static_cast<SoundEvent&>(e).sound()));
        });
        auto b = std::make_unique<SpriteSheetButton>();
        b->setSkinClass(sheetSkin());
        b->setStyle("frameUp", std::string("up"));
        b->setStyle("frameDown", std::string("down"));
        b->setStyle("clickSound", std::string("click"));
        // Left unset when no scale is given, because an unset scale and a scale of 1 behave
        // differently: only the second one offsets the pressed frame.
        if (downScale)
            b->setStyle("frameDownScale", *downScale);
        b->setData(std::move(data));
        // The button stands at 100, 100, so the touches at 120, 120 fall 20 inside it, which is
        // within even the smallest frame of 60 x 30.
        b->setPosition(100, 100);
        button = bed.add(std::move(b));
        bed.validate();
    }
    SpriteSheetButtonSkin* skin() const {
        return dynamic_cast<SpriteSheetButtonSkin*>(button->skin());
    }
    SpriteSheet* sheet() const { return skin()->sheet(); }
    void press() {
        bed.stage.touchBegin(1, 120, 120);
        bed.validate();
    }
    void release() {
        bed.stage.touchEnd(1, 120, 120);
        bed.validate();
    }
    // Finds the first bitmap among the drawing commands and returns the part of the atlas it
    // shows. An empty rectangle means that nothing was drawn.
    Rect drawnSrc() const {
        for (const auto& c : sheet()->graphics().commands())
            if (auto* d = std::get_if<Graphics::DrawBitmapRect>(&c))
                return d->src;
        return {};
    }
};
} // namespace

// No size is set on the button, so its 100 x 50 comes from the up frame.
TEST(SpriteSheetButton, ShowsTheUpFrameAndMeasuresIt) {
    Pressable p;
    EXPECT_EQ(p.skin()->currentState(), "up");
    EXPECT_EQ(p.sheet()->frame(), "up");
    EXPECT_EQ(p.drawnSrc(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(p.button->width(), 100);
    EXPECT_EQ(p.button->height(), 50);
}

// The sound is asked for on the press, and the release adds none; the second full press then
// brings the count to 2.
TEST(SpriteSheetButton, OnePressOneClickSound) {
    Pressable p;
    p.press();
    EXPECT_EQ(p.skin()->currentState(), "down");
    EXPECT_EQ(p.sounds, (std::vector<std::string>{"click"}));
    p.release();
    EXPECT_EQ(p.sounds.size(), 1u);
    p.press();
    p.release();
    EXPECT_EQ(p.sounds.size(), 2u);
}

TEST(SpriteSheetButton, DownFrameScaleCentresThePressedFrame) {
    Pressable p(buttonAtlas(), 0.9);
    p.press();
    EXPECT_EQ(p.drawnSrc(), (Rect{100, 0, 100, 50}));
    // Half of what the scaling leaves free goes on each side: (100 - 90) / 2 = 5 across and (50 -
    // 45) / 2 = 2.5 down, of which the fraction is dropped.
    EXPECT_EQ(p.sheet()->x(), 5);
    EXPECT_EQ(p.sheet()->y(), 2);
    EXPECT_EQ(p.sheet()->scaleX(), 0.9);
    EXPECT_EQ(p.sheet()->scaleY(), 0.9);
    // Pressing never resizes the button.
    EXPECT_EQ(p.button->width(), 100);
    EXPECT_EQ(p.button->height(), 50);
    p.release();
    EXPECT_EQ(p.drawnSrc(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(p.sheet()->x(), 0);
    EXPECT_EQ(p.sheet()->y(), 0);
    EXPECT_EQ(p.sheet()->scaleX(), 1);
}

TEST(SpriteSheetButton, WithoutADownScaleThePressedFrameIsAtTheCorner) {
    Pressable p;
    p.press();
    EXPECT_EQ(p.drawnSrc(), (Rect{100, 0, 100, 50}));
    EXPECT_EQ(p.sheet()->x(), 0);
    EXPECT_EQ(p.sheet()->y(), 0);
    EXPECT_EQ(p.sheet()->scaleX(), 1);
}

TEST(SpriteSheetButton, ReleasingAlwaysPutsTheSheetBackAtTheCorner) {
    // A down scale of exactly 1 in a button larger than its frame still offsets the pressed
    // frame; the release must undo that offset too.
    Pressable p(buttonAtlas(), 1.0);
    // The frame is changed after the button has been built, so both the small frame and the fixed
    // size of 100 x 50 need another validation before the press.
    p.button->setStyle("frameUp", std::string("tiny"));
    p.button->setSize(100, 50);
    p.bed.validate();
    p.press();
    // The room left by the 60 x 30 up frame in the 100 x 50 button is halved: (100 - 60) / 2 = 20
    // and (50 - 30) / 2 = 10.
    EXPECT_EQ(p.sheet()->x(), 20);
    EXPECT_EQ(p.sheet()->y(), 10);
    // The scale is 1 before and after, so a release that looked only for a changed scale would
    // leave the sheet at 20, 10.
    p.release();
    EXPECT_EQ(p.sheet()->x(), 0);
    EXPECT_EQ(p.sheet()->y(), 0);
    EXPECT_EQ(p.drawnSrc(), (Rect{200, 0, 60, 30}));
}

TEST(SpriteSheetButton, DisabledLooksHalfTransparent) {
    Pressable p;
    EXPECT_EQ(p.skin()->alpha(), 1);
    p.button->setEnabled(false);
    p.bed.validate();
    EXPECT_EQ(p.skin()->currentState(), "disabled");
    EXPECT_EQ(p.skin()->alpha(), 0.5);
    // A disabled button takes no press, so the sound must not be requested either.
    p.press();
    EXPECT_TRUE(p.sounds.empty());
    p.button->setEnabled(true);
    p.bed.validate();
    EXPECT_EQ(p.skin()->alpha(), 1);
}

// The button is disabled before it has a skin, so there is no change from "up" to "disabled" to
// react to. The first state itself has to set the alpha.
TEST(SpriteSheetButton, TheFirstStateOfADisabledButtonSetsTheLook) {
    kittest::TestBed bed;
    auto b = std::make_unique<SpriteSheetButton>();
    b->setSkinClass(sheetSkin());
    b->setStyle("frameUp", std::string("up"));
    b->setData(buttonAtlas());
    b->setEnabled(false);
    auto* button = bed.add(std::move(b));
    EXPECT_EQ(button->skin()->alpha(), 0.5);
}

TEST(SpriteSheetButton, NewDataRedrawsFromTheNewAtlasAndNeverDisposesTheShared) {
    // The atlas is marked as disposable on purpose: even then, putting in new data must not
    // dispose the old one, since the button is not its only user.
    auto shared = buttonAtlas(true);
    Pressable p(shared);
    auto other = std::make_shared<SpriteSheetData>(
        platform::Texture::create(400, 60),
        kittest::atlasXml({{"up", 300, 10, 100, 50}, {"down", 0, 0, 100, 50}}));
    p.button->setData(other);
    p.bed.validate();
    EXPECT_EQ(p.sheet()->data(), other);
    EXPECT_EQ(p.drawnSrc(), (Rect{300, 10, 100, 50}));
    // The menu's other buttons still draw the first atlas: the skin left it whole.
    EXPECT_FALSE(shared->disposed());
    EXPECT_TRUE(shared->bitmapData());
}

// The data can come from a factory in a style in place of setData(). The test keeps what the
// factory returned, and button and sheet must both hold that same object.
TEST(SpriteSheetButton, SheetDataStyleAndDisposeOnRemove) {
    kittest::TestBed bed;
    std::shared_ptr<SpriteSheetData> made;
    // The variable has the exact factory type because std::any gives its content back only for the
    // type that was stored; a bare lambda would have a type of its own.
    SpriteSheetButton::SheetDataFactory factory = [&] { return made = buttonAtlas(); };
    auto b = std::make_unique<SpriteSheetButton>();
    b->setSkinClass(sheetSkin());
    b->setStyle("frameUp", std::string("up"));
    b->setStyle("sheetData", std::any(factory));
    auto* button = bed.add(std::move(b));
    ASSERT_TRUE(made);
    EXPECT_EQ(button->data(), made);
    // Data that the button had made for itself is still not disposed on removal unless the style
    // asks for it.
    EXPECT_FALSE(button->disposeOnRemove());
    EXPECT_EQ(button->skin()->numChildren(), 1);
    EXPECT_EQ(dynamic_cast<SpriteSheetButtonSkin*>(button->skin())->sheet()->data(), made);
}

// An unset style must act like false, so the atlas survives by default. The third case makes sure
// that a false value is read as such, and not just the presence of the style.
TEST(SpriteSheetButton, DisposesOnRemovalOnlyWhenAsked) {
    struct Case {
        std::optional<bool> style;
        bool disposed;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{true, true}, Case{false, false}}) {
        kittest::TestBed bed;
        auto data = buttonAtlas();
        auto b = std::make_unique<SpriteSheetButton>();
        b->setSkinClass(sheetSkin());
        b->setStyle("frameUp", std::string("up"));
        if (c.style)
            b->setStyle("disposeOnRemove", *c.style);
        b->setData(data);
        auto* button = bed.add(std::move(b));
        // The removed button is kept in a variable, so it is still alive at the check and a
        // disposal can only come from the removal, not from its destructor.
        auto taken = bed.stage.removeChild(button);
        EXPECT_EQ(data->disposed(), c.disposed);
    }
}

// Adding the button with an unknown frame name is accepted; the error comes when validation makes
// the sheet look the frame up, and it must reach the caller and not be swallowed by the skin.
TEST(SpriteSheetButton, AMissingFrameRaisesTheSheetsError) {
    kittest::TestBed bed;
    auto b = std::make_unique<SpriteSheetButton>();
    b->setSkinClass(sheetSkin());
    b->setStyle("frameUp", std::string("absent"));
    b->setData(buttonAtlas());
    bed.stage.addChild(std::move(b));
    EXPECT_THROW(bed.validate(), std::runtime_error);
}
