/*
 * Checks the table of button skins and the behaviour of the skins it creates. Most tests build a
 * button whose skin is looked up by name, send touches to the stage, validate, and then read which
 * picture the skin is showing. Ordinary skins swap an up and a down picture stretched to the
 * button; arrow skins keep one picture at its natural size, centred in a fixed 64 unit box. The
 * bed invents the picture sizes from the table, while the last test opens the packaged pictures
 * themselves.
 */
#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "games/gorvix/components/buttons/CloseButtonSkin.h"
#include "games/gorvix/components/buttons/FxOffButtonSkin.h"
#include "games/gorvix/components/buttons/ResumeButtonSkin.h"
#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

#include "mobile/lib/Picture.h"
#include "mobile/lib/PictureLibrary.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/StyleManager.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using gorvix::ButtonSkins;
using platform::Button;

namespace {

struct Bed : widgettest::WidgetTestBed {
    // Registers each table entry's pictures at twice the nominal size with a factor of 2, much
    // like the packaged ones. Skins with a single picture simply write the same entry twice. A
    // test that needs another natural size overwrites it before it makes its button.
    Bed() {
        for (const ButtonSkins::Entry& e : ButtonSkins::all()) {
            sizes[e.up] = {int(e.nominalWidth * 2), int(e.nominalHeight * 2), 2};
            sizes[e.down] = sizes[e.up];
        }
    }
    // The button sits at 100, 100, so a stage touch at 110, 110 lands 10 units inside it. The bed
    // takes ownership and the returned pointer is valid as long as the bed is.
    Button* button(const std::string& skin, double w, double h) {
        auto b = std::make_unique<Button>();
        b->setSkinClass(ButtonSkins::skinClass(skin));
        b->setSize(w, h);
        b->setPosition(100, 100);
        return add(std::move(b));
    }
    // Needs a button whose skin already exists and is an ImageButtonSkin, as the result of the
    // cast is dereferenced at once.
    static mobile::ImageButtonSkin& skinOf(Button* b) {
        return *dynamic_cast<mobile::ImageButtonSkin*>(b->skin());
    }
    // Gives an empty name when there is no current picture or it is not a Picture, so a comparison
    // fails with a readable message and does not crash.
    static std::string shown(Button* b) {
        auto* p = dynamic_cast<mobile::Picture*>(skinOf(b).currentPicture());
        return p ? p->pictureName() : "";
    }
};

TEST(ButtonSkins, EveryTwoPictureSkinShowsItsDownPictureOnlyWhilePressed) {
    for (const ButtonSkins::Entry& e : ButtonSkins::all()) {
        // Skins that use one picture for both states have no change to see; the arrow test below
        // covers that kind.
        if (e.up == e.down)
            continue;
        SCOPED_TRACE(e.skinClass.name);
        Bed b;
        Button* button = b.button(e.skinClass.name, e.nominalWidth, e.nominalHeight);
        EXPECT_EQ(Bed::shown(button), e.up);
        b.stage.touchBegin(0, 110, 110);
        // The touch changes the state, and validation brings the picture in line with it. The same
        // step is needed after the release.
        b.validate();
        EXPECT_EQ(button->skin()->currentState(), "down");
        EXPECT_EQ(Bed::shown(button), e.down);
        platform::DisplayObject* picture = Bed::skinOf(button).currentPicture();
        EXPECT_EQ(picture->width(), e.nominalWidth);
        EXPECT_EQ(picture->height(), e.nominalHeight);
        b.stage.touchEnd(0, 110, 110);
        b.validate();
        EXPECT_EQ(Bed::shown(button), e.up);
    }
}

TEST(ButtonSkins, ResumeStaysUpWhileDisabledAtHalfOpacity) {
    Bed b;
    Button* button = b.button("ResumeButtonSkin", 250, 77);
    button->setEnabled(false);
    b.validate();
    EXPECT_EQ(button->skin()->currentState(), "disabled");
    // There is no picture for the disabled state: the up picture stays and the skin's opacity of
    // 0.5 marks it.
    EXPECT_EQ(Bed::shown(button), "ButtonResume_up");
    EXPECT_EQ(button->skin()->alpha(), 0.5);
    platform::DisplayObject* picture = Bed::skinOf(button).currentPicture();
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(picture->width(), 250) << "stretched over the whole button";
}

TEST(ButtonSkins, TheArrowKeepsOnePictureCentredByItsNaturalSize) {
    struct Case {
        int w, h;
        platform::Point at;
    };
    // Half the space left in the 64 unit box, cut to a whole number: (64 - 40) / 2 = 12, while (64
    // - 41) / 2 = 11.5 becomes 11. A picture wider than the box gets a negative place, (64 - 70) /
    // 2 = -3, and hangs over on both sides.
    for (const Case& c : {Case{40, 30, {12, 17}}, Case{41, 31, {11, 16}}, Case{64, 64, {0, 0}},
                          Case{70, 20, {-3, 22}}}) {
        Bed b;
        b.sizes["RightArrow_up"] = {c.w, c.h};
        // 100 by 30 is deliberately unlike the box, so centring by the button's own size would
        // give other figures.
        Button* button = b.button("ArrowRightSkin", 100, 30);
        platform::DisplayObject* picture = Bed::skinOf(button).currentPicture();
        ASSERT_NE(picture, nullptr);
        SCOPED_TRACE(c.w);
        EXPECT_EQ(Bed::shown(button), "RightArrow_up");
        EXPECT_EQ((platform::Point{picture->x(), picture->y()}), c.at);
        EXPECT_EQ(picture->width(), c.w) << "natural size, whatever the button's";
        b.stage.touchBegin(0, 150, 110);
        b.validate();
        EXPECT_EQ(button->skin()->currentState(), "down");
        EXPECT_EQ(Bed::skinOf(button).currentPicture(), picture) << "pressing changes nothing";
        b.stage.touchEnd(0, 150, 110);
    }
}

TEST(ButtonSkins, TheWholeArrowBoxTakesTouchesWhateverTheButtonsSize) {
    for (double size : {64.0, 40.0}) {
        Bed b;
        // Centred, this covers 22 to 42 of the box, so a hit near a corner must come from the box
        // and not from the picture.
        b.sizes["LeftArrow_up"] = {20, 20};
        Button* button = b.button("ArrowLeftSkin", size, size);
        // The point 163, 163 lies 63 units in: inside the 64 unit box but outside a button of size
        // 40. At 165 the box has ended for both sizes.
        for (platform::Point p :
             {platform::Point{101, 101}, platform::Point{163, 163}, platform::Point{132, 101}})
            EXPECT_EQ(b.stage.hitTestTarget({p.x, p.y}), button) << size << " " << p.x;
        EXPECT_NE(b.stage.hitTestTarget({165, 165}), button);
    }
}

TEST(ButtonSkins, AToggleChangesItsLookWithItsStyleName) {
    Bed b;
    b.ui->styles().setStyle("button-fx-on", "skinClass", ButtonSkins::skinClass("FxOnButtonSkin"));
    b.ui->styles().setStyle("button-fx-off", "skinClass",
                            ButtonSkins::skinClass("FxOffButtonSkin"));
    auto made = std::make_unique<Button>();
    made->setStyleName("button-fx-on");
    made->setSize(340, 87);
    Button* toggle = b.add(std::move(made));
    EXPECT_EQ(Bed::shown(toggle), "ButtonFxOn_up");
    // The new name selects another skinClass style. After validation the button has a new skin
    // object, while its own size and place on the stage stay as they were.
    toggle->setStyleName("button-fx-off");
    b.validate();
    EXPECT_NE(dynamic_cast<gorvix::FxOffButtonSkin*>(toggle->skin()), nullptr);
    EXPECT_EQ(Bed::shown(toggle), "ButtonFxOff_up");
    EXPECT_EQ(toggle->width(), 340);
    EXPECT_EQ(toggle->height(), 87);
    EXPECT_EQ(Bed::skinOf(toggle).currentPicture()->width(), 340);
}

TEST(ButtonSkins, MeasureAsNothingSoLayoutsSizeTheButtons) {
    Bed b;
    auto made = std::make_unique<Button>();
    made->setSkinClass(ButtonSkins::skinClass("BackButtonSkin"));
    Button* button = b.add(std::move(made));
    // No size is given to this button and its skin reports 0, although its pictures do have sizes.
    // A layout or caller therefore has to set the size, or the button takes up no room.
    EXPECT_EQ(button->measuredWidth(), 0);
    EXPECT_EQ(button->measuredHeight(), 0);
}

TEST(ButtonSkins, TheTableNamesEachSkinOnceAndOnlyItsOwn) {
    std::set<std::string> names;
    for (const ButtonSkins::Entry& e : ButtonSkins::all()) {
        // insert() reports false for a name already in the set, which catches a duplicate entry.
        // The exact count below means a skin added to the table has to be counted here too.
        EXPECT_TRUE(names.insert(e.skinClass.name).second) << e.skinClass.name;
        auto made = e.skinClass.create();
        EXPECT_NE(dynamic_cast<mobile::ImageButtonSkin*>(made.get()), nullptr);
    }
    EXPECT_EQ(names.size(), 28u);
    EXPECT_FALSE(ButtonSkins::skinClass("NoSuchSkin"));
    EXPECT_EQ(gorvix::CloseButtonSkin::ButtonClose_up.name, "ButtonClose_up");
    EXPECT_EQ(ButtonSkins::find("ControlsButtonSkin")->up, "ButtonControls_Up");
    EXPECT_EQ(ButtonSkins::find("ArrowUpSkin")->nominalWidth, 64);
}

// The packaged pictures: every skin's two pictures are in the registry and on disk, at twice
// their nominal size except the arrows (natural size at most 64) and the "Hq" skins (whose
// nominal size is already the pixel size).
TEST(ButtonSkins, EveryPictureIsPackaged) {
    platform::TextureCache textures(GORVIX_SOURCE_ASSETS);
    mobile::PictureLibrary library(textures);
    for (const ButtonSkins::Entry& e : ButtonSkins::all())
        for (const std::string& name : {e.up, e.down}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(library.contains(name));
            platform::UIContext::Picture p = library.picture(name);
            ASSERT_NE(p.texture, nullptr);
            double w = p.texture->width() / p.density, h = p.texture->height() / p.density;
            // An arrow is recognised by both signs together, the 64 unit nominal size and one
            // shared picture, since another skin might have either.
            if (e.nominalWidth == gorvix::ArrowButtonSkin::NOMINAL_SIZE && e.up == e.down) {
                EXPECT_LE(w, 64);
                EXPECT_LE(h, 64);
            } else {
                // Compares proportions and not sizes: a ratio is the same at single and double
                // resolution, so one check serves both kinds of skin. The 0.05 leaves room for
                // pictures cut to whole pixels.
                EXPECT_NEAR(w / h, e.nominalWidth / e.nominalHeight, 0.05);
            }
        }
}

} // namespace
