/*
 * Each test builds a host component whose skin class makes a BackgroundSkin, sets styles, size or
 * enabled state on the host, and reads the result off the skin. Changes made on the host are
 * checked after validate(), which carries them to the skin. Bed holds the setup for a plain
 * component host; the container test builds its own because it needs content. The names "Dot" and
 * "Disc" stand for pictures whose natural sizes come from the bed's sizes table.
 */
#include "mobile/components/skins/BackgroundSkin.h"

#include "mobile/lib/Picture.h"
#include "platform/ui/SkinnableContainer.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

using mobile::BackgroundSkin;
using platform::ClassFactory;
using platform::SkinnableComponent;

namespace {

ClassFactory backgroundSkin() {
    return {"BackgroundSkin", [] { return std::make_unique<BackgroundSkin>(); }};
}

struct Bed : widgettest::WidgetTestBed {
    SkinnableComponent* host = nullptr;
    Bed() {
        sizes["Dot"] = {36, 36};
        // The third number is the density: 20 x 10 pixels at density 2 have a natural size of 10 x
        // 5.
        sizes["Disc"] = {20, 10, 2};
        auto c = std::make_unique<SkinnableComponent>();
        c->setSkinClass(backgroundSkin());
        c->setStyle("skinImage", mobile::Picture::pictureClass("Dot"));
        host = add(std::move(c));
    }
    // The skin exists as soon as the bed is built, so tests may also read it before the first
    // validate().
    BackgroundSkin& skin() { return *dynamic_cast<BackgroundSkin*>(host->skin()); }
};

TEST(BackgroundSkin, PadsThePictureInsideASizedHost) {
    struct Case {
        platform::StyleValue padding;
        double size;
        platform::Rect expected;
    };
    // A fractional padding moves the picture by its full value but shrinks it by whole units: 3.7
    // puts it at 3.7, yet its width is 40 - 2 * 3 = 34.
    const Case cases[] = {
        {3.0, 40, {3, 3, 34, 34}},
        {3.7, 40, {3.7, 3.7, 34, 34}},
        {std::string("3"), 40, {0, 0, 40, 40}}, // not a number: 0
        {3.0, 0, {0, 0, 0, 0}},                 // no size: no padding
        {platform::StyleValue{}, 40, {0, 0, 40, 40}},
    };
    for (const Case& c : cases) {
        Bed b;
        b.host->setStyle("skinPadding", c.padding);
        b.host->setSize(c.size, c.size);
        b.validate();
        platform::DisplayObject* picture = b.skin().picture();
        ASSERT_NE(picture, nullptr);
        SCOPED_TRACE(c.size);
        EXPECT_EQ((platform::Rect{picture->x(), picture->y(), picture->width(), picture->height()}),
                  c.expected);
        EXPECT_EQ(b.skin().getChildIndex(picture), 0);
    }
}

TEST(BackgroundSkin, TakesThePicturesNaturalSizeAndPaddingAsItsOwn) {
    Bed b;
    // Padding counts here as its whole part on both sides: 2.5 adds 2 * 2 = 4, not 5.
    b.host->setStyle("skinPadding", 2.5);
    b.host->setStyle("skinImage", std::string("Disc"));
    b.validate();
    EXPECT_EQ(b.skin().pictureClass().name, "Disc");
    EXPECT_EQ(b.skin().explicitWidth(), 10 + 4) << "natural size at density 2, twice 2";
    EXPECT_EQ(b.skin().explicitHeight(), 5 + 4);
    // A host without a set size measures itself from the skin, so it gets the same 14.
    EXPECT_EQ(b.host->measuredWidth(), 14);
}

TEST(BackgroundSkin, ReplacesThePictureOnlyForAnotherClass) {
    Bed b;
    b.host->setSize(36, 36);
    b.validate();
    platform::DisplayObject* first = b.skin().picture();
    b.host->setStyle("skinImage", mobile::Picture::pictureClass("Dot"));
    b.validate();
    EXPECT_EQ(b.skin().picture(), first) << "same class, same picture";
    b.host->setStyle("skinImage", mobile::Picture::pictureClass("Disc"));
    b.validate();
    ASSERT_NE(b.skin().picture(), nullptr);
    EXPECT_EQ(b.skin().pictureClass().name, "Disc");
    // One child means the old picture was taken out, not just covered by the new one.
    EXPECT_EQ(b.skin().numChildren(), 1);
    b.host->clearStyle("skinImage");
    b.validate();
    EXPECT_EQ(b.skin().picture(), nullptr);
    EXPECT_EQ(b.skin().numChildren(), 0);
}

TEST(BackgroundSkin, IsHalfTransparentWhileDisabled) {
    Bed b;
    EXPECT_EQ(b.skin().alpha(), 1);
    b.host->setEnabled(false);
    b.validate();
    EXPECT_EQ(b.skin().currentState(), "disabled");
    EXPECT_EQ(b.skin().alpha(), 0.5);
    b.host->setEnabled(true);
    b.validate();
    EXPECT_EQ(b.skin().alpha(), 1);
}

} // namespace

namespace {

TEST(BackgroundSkin, HoldsAContainersContentFillingTheSkin) {
    widgettest::WidgetTestBed b;
    b.sizes["Dot"] = {36, 36};
    auto made = std::make_unique<platform::SkinnableContainer>();
    made->setSkinClass(backgroundSkin());
    made->setStyle("skinImage", std::string("Dot"));
    auto* child = made->addElement(std::make_unique<platform::UIComponent>());
    // The child is smaller than the box, so the 50 x 40 checked below can only come from the box's
    // own size.
    child->setSize(30, 20);
    auto* box = b.add(std::move(made));
    auto& skin = *dynamic_cast<BackgroundSkin*>(box->skin());
    ASSERT_NE(skin.contentGroup(), nullptr);
    // There are two groups: the container's own content group sits inside the skin's.
    EXPECT_EQ(box->contentGroup()->parent(), skin.contentGroup());
    box->setSize(50, 40);
    b.validate();
    EXPECT_EQ(skin.contentGroup()->width(), 50);
    EXPECT_EQ(skin.contentGroup()->height(), 40);
    EXPECT_EQ(skin.getChildIndex(skin.picture()), 0) << "the picture lies under the content";
}

// The content group depends on the host, so code that handles a skin of a plain component must
// expect null here.
TEST(BackgroundSkin, AComponentHostHasNoContentGroup) {
    Bed b;
    EXPECT_EQ(b.skin().contentGroup(), nullptr);
}

} // namespace
