/*
 * Tests buttons, labels and images on a test stage, with touches and frames driven by hand. A skin
 * that logs its committed states lets the button tests check the visible states as well as the
 * clicks. Size and skin state are settled when a frame runs, so tests run one after a change
 * before they look at either.
 */
#include "support/UiHarness.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

/// Draws a touchable box and logs the states it commits.
class LoggingSkin : public Skin {
public:
    explicit LoggingSkin(std::vector<std::string>& log) : m_log(log) {}

protected:
    void commitCurrentState() override { m_log.push_back(currentState()); }
    void measure() override { setMeasuredSize(100, 50); }
    void updateDisplayList(double w, double h) override {
        // Layout can run more than once, and without clearing, every pass would add another
        // rectangle.
        graphics().clear();
        graphics().beginFill(0, 0);
        graphics().drawRect(0, 0, w, h);
    }

private:
    std::vector<std::string>& m_log;
};

struct ButtonFixture : ::testing::Test {
    uitest::UiHarness h;
    std::vector<std::string> states;
    int clicks = 0;

    // Places a button at (100, 100) with a skin measuring 100 by 50, so it covers x 100 to 200 and
    // y 100 to 150. The tests' touches at (120, 120) and (150, 130) are inside, and (400, 400) is
    // outside.
    template <class B> B* make() {
        auto* b = h.stage.addChild(std::make_unique<B>());
        b->setSkinClass({"log", [this] { return std::make_unique<LoggingSkin>(states); }});
        b->setPosition(100, 100);
        b->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
        // The first frame creates the skin and commits its starting state. The log is then
        // cleared, so tests see only what they cause.
        h.frame();
        states.clear();
        return b;
    }
};

using ButtonTouch = ButtonFixture;

TEST_F(ButtonTouch, PressDragOutDragBackReleaseInside) {
    auto* b = make<Button>();
    EXPECT_EQ(b->width(), 100) << "sized by its skin";
    h.stage.touchBegin(0, 120, 120);
    // A frame after every step gives each state its own commit. Without them, the quick changes
    // could merge into one.
    h.frame();
    h.stage.touchMove(0, 400, 400);
    h.frame();
    h.stage.touchMove(0, 150, 130);
    h.frame();
    h.stage.touchEnd(0, 150, 130);
    h.frame();
    // The release happens inside the button, so it ends in "over" and not "up".
    EXPECT_EQ(states, (std::vector<std::string>{"down", "up", "down", "over"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTouch, ReleaseOutsideIsNoClick) {
    make<Button>();
    h.stage.touchBegin(0, 120, 120);
    h.frame();
    h.stage.touchMove(0, 400, 400);
    // No frame runs between leaving and releasing. Both lead to "up", which is logged once.
    h.stage.touchEnd(0, 400, 400);
    h.frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(states, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTouch, DisabledButtonNeitherPressesNorClicks) {
    auto* b = make<Button>();
    b->setEnabled(false);
    h.frame();
    h.tap(120, 120);
    h.frame();
    EXPECT_EQ(clicks, 0);
    // The tap adds no entry: a disabled button does not show itself pressed.
    EXPECT_EQ(states, (std::vector<std::string>{"disabled"}));
    b->setEnabled(true);
    h.frame();
    // The same point now gives a click, so the earlier silence came from the disabled state and
    // not from a missed target.
    h.tap(120, 120);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTouch, ToggleFlipsOnEachClick) {
    auto* t = make<ToggleButton>();
    int changes = 0;
    t->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    h.tap(120, 120);
    // selected() changes with the tap itself, as the second tap below shows, but the skin's state
    // follows at the next frame.
    h.frame();
    EXPECT_TRUE(t->selected());
    EXPECT_EQ(t->skin()->currentState(), "overAndSelected");
    h.tap(120, 120);
    EXPECT_FALSE(t->selected());
    EXPECT_EQ(changes, 2);
}

TEST(Label, RendersDejaVuTextAndMeasuresIt) {
    uitest::UiHarness h;
    auto* one = h.stage.addChild(std::make_unique<Label>("Play"));
    auto* two = h.stage.addChild(std::make_unique<Label>("Play\nAgain"));
    two->setStyle("fontSize", 24.0);
    h.frame();
    ASSERT_EQ(one->lines().size(), 1u);
    ASSERT_TRUE(one->lines()[0]);
    EXPECT_GT(one->width(), 20);
    EXPECT_GT(one->height(), 10);
    EXPECT_EQ(two->lines().size(), 2u);
    // Two lines take exactly two line heights, with no extra gap.
    EXPECT_EQ(two->height(), 2 * two->lineHeight());
    EXPECT_GT(two->lineHeight(), one->lineHeight());
    // Some pixels of the glyphs are opaque and black (the default colour).
    auto pixels = one->lines()[0]->getPixels();
    // Alpha is in the top byte and colour in the lower three. Requiring more than 200 of 255 skips
    // the faint pixels at glyph edges.
    bool ink = std::any_of(pixels.begin(), pixels.end(),
                           [](std::uint32_t p) { return (p >> 24) > 200 && (p & 0xFFFFFF) == 0; });
    EXPECT_TRUE(ink);
    double w = one->width();
    one->setText("Play more");
    h.frame();
    EXPECT_GT(one->width(), w);
}

TEST(Image, ScaleModesPlaceThePicture) {
    uitest::UiHarness h;
    auto picture = Texture::create(200, 100, 0xFF00FF00);
    // The picture is 200 by 100 and the box 100 by 100. Letterbox halves the picture to 100 by 50
    // and centres it, (100 - 50) / 2 = 25 from the top. Zoom fills the box by taking the middle
    // square, which starts at (200 - 100) / 2 = 50.
    struct Case {
        Image::ScaleMode mode;
        Rect src, dst;
    } cases[] = {
        {Image::ScaleMode::Stretch, {0, 0, 200, 100}, {0, 0, 100, 100}},
        {Image::ScaleMode::Letterbox, {0, 0, 200, 100}, {0, 25, 100, 50}},
        {Image::ScaleMode::Zoom, {50, 0, 100, 100}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        auto* img = h.stage.addChild(std::make_unique<Image>(picture, 2));
        // Measured before setSize() fixes the size: 200 pixels at density 2 are 100 units.
        h.frame();
        EXPECT_EQ(img->width(), 100) << "natural size divided by the density";
        img->setScaleMode(c.mode);
        img->setSize(100, 100);
        h.frame();
        ASSERT_EQ(img->graphics().commands().size(), 1u);
        // std::get throws if the command is of another kind, so this also checks how the picture
        // is drawn.
        auto& cmd = std::get<Graphics::DrawBitmapRect>(img->graphics().commands()[0]);
        EXPECT_EQ(cmd.src, c.src);
        EXPECT_EQ(cmd.dst, c.dst);
        EXPECT_TRUE(cmd.smooth);
    }
}

TEST(Image, PictureIdResolvesOnStage) {
    uitest::UiHarness h;
    auto picture = Texture::create(30, 20);
    h.ui->setPictureResolver([&](const std::string& id) {
        return UIContext::Picture{id == "Hint_up" ? picture : nullptr, 1};
    });
    auto img = std::make_unique<Image>();
    // Only an id is given and the image is not on stage yet, so no picture can be found until it
    // has been added and a frame has run.
    img->setSource("Hint_up");
    auto* raw = h.stage.addChild(std::move(img));
    h.frame();
    EXPECT_EQ(raw->texture(), picture);
    EXPECT_EQ(raw->width(), 30);
}

} // namespace
