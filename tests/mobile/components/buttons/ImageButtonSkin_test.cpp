/*
 * Checks a button skin that swaps between an up and a down picture and asks for a click sound when
 * pressed. A press goes from the stage to the button, the button changes the skin's state, and the
 * skin replaces its picture and sends the sound event, which bubbles up to a listener that counts
 * it. The last test takes the reading of the sound style by itself.
 */
#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/ui/Button.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

using namespace mobile;

namespace {
/// A picture class: every instance a new bitmap of the one shared picture.
platform::ClassFactory picture(const std::string& name, std::shared_ptr<platform::Texture> t) {
    return {name, [t] { return std::make_unique<platform::Bitmap>(t); }};
}

// Sets both picture classes in the constructor, so they are there before the button gives the skin
// its first state.
class TwoPictureSkin : public ImageButtonSkin {
public:
    TwoPictureSkin(platform::ClassFactory up, platform::ClassFactory down) {
        setUpBorderSkin(std::move(up));
        setDownBorderSkin(std::move(down));
    }
};

// A button of 80 x 40 on a stage, larger than either picture (20 x 10 and 40 x 20), so that
// stretching shows in the sizes.
struct Bed {
    kittest::TestBed bed;
    std::shared_ptr<platform::Texture> upPic = platform::Texture::create(20, 10, 0xFF00FF00);
    std::shared_ptr<platform::Texture> downPic = platform::Texture::create(40, 20, 0xFFFF0000);
    platform::Button* button = nullptr;
    int sounds = 0;

    explicit Bed(bool samePictures = false) {
        bed.shared.addEventListener(SoundEvent::CLICK_SOUND,
                                    [this](platform::Event&) { ++sounds; });
        auto up = picture("Up", upPic);
        // Copies the same class for both states when asked, which is the case in which the skin
        // should see nothing to change.
        auto down = samePictures ? up : picture("Down", downPic);
        auto b = std::make_unique<platform::Button>();
        b->setSkinClass(
            {"TwoPictureSkin", [up, down] { return std::make_unique<TwoPictureSkin>(up, down); }});
        b->setStyle("clickSound", std::string("click"));
        b->setSize(80, 40);
        button = bed.add(std::move(b));
        bed.validate();
    }
    // Null if the button has some other skin. shown() likewise gives null for a picture that is
    // not a bitmap, which is why the tests assert on it first.
    ImageButtonSkin* skin() const { return dynamic_cast<ImageButtonSkin*>(button->skin()); }
    platform::Bitmap* shown() const {
        return dynamic_cast<platform::Bitmap*>(skin()->currentPicture());
    }
};
} // namespace

TEST(ImageButtonSkin, SwitchesPicturesOnPressAndStretchesThem) {
    Bed b;
    ASSERT_TRUE(b.shown());
    EXPECT_EQ(b.shown()->texture(), b.upPic);
    EXPECT_TRUE(b.shown()->smoothing());
    // The pictures keep their own sizes in the texture; it is the bitmap that is stretched to the
    // button, here from 20 x 10 to 80 x 40.
    EXPECT_EQ(b.shown()->width(), 80);
    EXPECT_EQ(b.shown()->height(), 40);
    EXPECT_EQ(b.skin()->getChildIndex(b.shown()), 0);
    // A skin has no size of its own: the button's size is the one given.
    EXPECT_EQ(b.skin()->measuredWidth(), 0);

    b.bed.stage.touchBegin(1, 10, 10);
    b.bed.validate();
    EXPECT_EQ(b.shown()->texture(), b.downPic);
    EXPECT_EQ(b.shown()->width(), 80);
    // The sound belongs to the press: the count is 1 while the finger is still down and does not
    // rise on release.
    EXPECT_EQ(b.sounds, 1);
    // The old picture must be taken out when the new one goes in, or pictures would pile up with
    // each press.
    EXPECT_EQ(b.skin()->numChildren(), 1);
    b.bed.stage.touchEnd(1, 10, 10);
    b.bed.validate();
    EXPECT_EQ(b.shown()->texture(), b.upPic);
    EXPECT_EQ(b.sounds, 1);
    // Pictures are shared: letting go of one never frees the pixels.
    EXPECT_FALSE(b.downPic->disposed());
}

// The state does change to "down", but the picture class is the same, so the very same bitmap
// object must stay. Comparing pointers proves this, as the factory would have made a new object.
TEST(ImageButtonSkin, TheSameClassForBothStatesKeepsOnePicture) {
    Bed b(true);
    platform::Bitmap* first = b.shown();
    ASSERT_TRUE(first);
    b.bed.stage.touchBegin(1, 10, 10);
    b.bed.validate();
    EXPECT_EQ(b.skin()->currentState(), "down");
    EXPECT_EQ(b.shown(), first);
    b.bed.stage.touchEnd(1, 10, 10);
    b.bed.validate();
    EXPECT_EQ(b.shown(), first);
}

// A skin can change state while it is not shown, for example during setup, and must not click
// then. The host has a valid clickSound, so the silence comes from the missing stage and not from
// a missing sound.
TEST(ImageButtonSkin, ASkinOffTheStageIsSilent) {
    kittest::TestBed bed;
    int sounds = 0;
    bed.shared.addEventListener(SoundEvent::CLICK_SOUND, [&](platform::Event&) { ++sounds; });
    platform::Button host;
    host.setStyle("clickSound", std::string("click"));
    // Made and put in a parent that is on no stage, so its children exist and states commit.
    platform::Sprite parent;
    auto* skin = parent.addChild(
        std::make_unique<TwoPictureSkin>(picture("Up", platform::Texture::create(2, 2)),
                                         picture("Down", platform::Texture::create(2, 2))));
    // The host comes first, because the skin finds the clickSound style through it when the state
    // changes.
    skin->setHostComponent(&host);
    skin->setCurrentState("down");
    EXPECT_EQ(skin->currentState(), "down");
    EXPECT_TRUE(skin->changeFXGSkin());
    EXPECT_EQ(sounds, 0);
}

// A style value can be almost anything, so the cases go through the kinds that may arrive. An
// empty name, an empty sound and an empty list count as no sound, just like an unset style, and a
// number is ignored without an error.
TEST(SoundAwareSkin, OnlyANamedSoundIsRequested) {
    using platform::StyleValue;
    struct Case {
        const char* what;
        StyleValue value;
        bool sound;
    };
    const Case cases[] = {
        {"none", StyleValue{}, false},
        {"empty name", std::string(), false},
        {"catalogue name", std::string("click"), true},
        {"a sound", std::any(SoundAsset("click", "sounds/click.ogg")), true},
        {"an empty sound", std::any(SoundAsset()), false},
        {"an empty list", std::any(std::vector<SoundAsset>{}), false},
        {"a list", std::any(std::vector<SoundAsset>{SoundAsset("a", "sounds/a.ogg")}), true},
        {"a number", 3.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundAwareSkin::soundFromStyle(c.value).has_value(), c.sound) << c.what;

    // The request bubbles.
    platform::Sprite parent;
    auto* skin = parent.addChild(std::make_unique<SoundAwareSkin>());
    int heard = 0;
    parent.addEventListener(SoundEvent::CLICK_SOUND, [&](platform::Event& e) {
        ++heard;
        EXPECT_TRUE(e.bubbles());
    });
    // The event goes out although the parent is on no stage, so commitSound makes no check of its
    // own for that. The second call has no sound to ask for and sends nothing, which leaves the
    // count at 1.
    skin->commitSound(std::string("click"));
    skin->commitSound(StyleValue{});
    EXPECT_EQ(heard, 1);
}
