// "widgets": the screens' small widgets and the image-button skins, each in its states, on
// labelled rows: progress bars, pager dots and pagers, total-score badges, countdowns plain
// and red, and every button skin up, down and disabled.
#include "games/gorvix/components/BitmapCounter.h"
#include "games/gorvix/components/ProgressBar.h"
#include "games/gorvix/components/TotalScoreDisplay.h"
#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "mobile/components/Pager.h"
#include "mobile/components/skins/BackgroundSkin.h"
#include "mobile/lib/Picture.h"
#include "platform/app/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIContext.h"
#include "snap/SceneRegistry.h"
#include "snap/SnapApp.h"

#include <algorithm>
#include <memory>

using namespace platform;

namespace {

/// A button held in one skin state, to show every look side by side.
class ShownButton : public Button {
public:
    explicit ShownButton(std::string state) : m_state(std::move(state)) {}
    // The fixed state replaces the one a button would work out from touches and its enabled flag,
    // so a skin can show "down" with nobody pressing it.
    std::string getCurrentSkinState() const override { return m_state; }

private:
    std::string m_state;
};

// Titles a row at `y`; the row functions put their widgets 22 pixels lower to clear this text.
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
    // Each pair is a maximum and a value. A negative value means setValue() is not called, which
    // shows the bar's initial look. The last two pairs try the edges: a value past its maximum,
    // and a maximum of zero.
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
    // The last three dots share one picture, since they differ by padding (index 2) and by being
    // disabled (index 3).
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

void pagers(Stage& stage, double y) {
    caption(stage, "Pager: 5 pages at 2; 5 at 4 with scale 1.5 and gap 4; 4 at -3; none", 10, y);
    struct Shown {
        std::uint32_t pages;
        // Signed, so that the row can also try a value below the first page, such as -3.
        std::int32_t value;
        double scale;
        std::int32_t gap;
    };
    const Shown shown[] = {{5, 2, 1, 0}, {5, 4, 1.5, 4}, {4, -3, 1, 10}, {0, 0, 1, 0}};
    double x = 10;
    for (const Shown& p : shown) {
        auto* pager = stage.addChild(std::make_unique<mobile::Pager>());
        pager->setNumPages(p.pages);
        pager->setValue(p.value);
        pager->setScale(p.scale);
        pager->setGap(p.gap);
        pager->setPosition(x, y + 22);
        // A fixed step, not the pager's width: the four start at 10, 340, 670 and 1000, and a
        // wider pager would run into the next.
        x += 330;
    }
}

void badges(Stage& stage, double y) {
    caption(stage, "TotalScoreDisplay: 12/45, 0/300, disabled 99/300", 10, y);
    // Each vector holds the score and then the total, as in 12/45.
    const std::vector<std::uint32_t> values[] = {{12, 45}, {0, 300}, {99, 300}};
    for (int i = 0; i < 3; ++i) {
        auto* badge = stage.addChild(std::make_unique<gorvix::TotalScoreDisplay>());
        badge->setValue(values[i]);
        badge->setEnabled(i != 2);
        badge->setPosition(10 + i * 200, y + 22);
    }
}

void counters(Stage& stage, double y) {
    caption(stage, "BitmapCounter: 25 (counter font), 7 under 10 (countdown font, red)", 10, y);
    const char* fonts[] = {"COUNTER_60", "DEFAULT_60"};
    for (int i = 0; i < 2; ++i) {
        auto* counter = stage.addChild(std::make_unique<gorvix::BitmapCounter>());
        counter->setStyle("fontName", std::string(fonts[i]));
        counter->setStyle("fontSize", 40.0);
        // Both counters get the same limit: 25 is above it and stays plain, 7 is below it and
        // turns red.
        counter->setAlertUnder(10);
        counter->setValue(i == 0 ? 25 : 7);
        counter->setPosition(10 + i * 200, y + 22);
    }
}

/// Every image-button skin up, down and disabled, shrunk to fit its cell.
void buttonSkins(Stage& stage, double top) {
    caption(stage, "Button skins: up, down, disabled", 10, top);
    const double cellW = 790, rowH = 64;
    int i = 0;
    // The grid follows the list, so a skin added to it gets a cell with no change here.
    for (const gorvix::ButtonSkins::Entry& e : gorvix::ButtonSkins::all()) {
        // Entries fill two columns, left to right and then down. With top at 420, entry 3 lands in
        // the right column of the second row, at x = 800 and y = 506.
        double x = 10 + (i % 2) * cellW, y = top + 22 + (i / 2) * rowH;
        ++i;
        caption(stage, e.skinClass.name, x, y + 20);
        // One factor for both axes keeps the proportions, and the 1.0 stops small skins from being
        // enlarged. A skin of 340 x 100 gets the smaller of 0.58 and 0.5, so it shows at 170 x 50.
        double scale = std::min({1.0, (rowH - 6) / e.nominalHeight, 170 / e.nominalWidth});
        int column = 0;
        for (const char* state : {"up", "down", "disabled"}) {
            auto* button = stage.addChild(std::make_unique<ShownButton>(state));
            button->setSkinClass(e.skinClass);
            // The skin is laid out at its nominal size and then scaled as a whole, so its inner
            // proportions stay as designed.
            button->setSize(e.nominalWidth, e.nominalHeight);
            button->setEnabled(std::string(state) != "disabled");
            button->setScale(scale);
            // The first 200 pixels are for the name. Buttons are at most 170 wide and start 190
            // apart, so the third ends by x + 750, inside the cell of 790.
            button->setPosition(x + 200 + column++ * 190, y);
        }
    }
}

} // namespace

GORVIX_SNAP_SCENE(widgets, "widgets",
                  "progress bars, pager dots and pagers, score badges, countdowns, button skins") {
    // The widgets stand on the program's own looks (pictures, fonts, style sheet); its screens
    // stay hidden behind them.
    GorvixApp& app = gorvix::snap::startSnapApp(ctx);
    // The widgets are added to the stage itself, not to the application, so hiding it leaves them
    // visible.
    app.application().setVisible(false);
    Stage& stage = ctx.runtime.stage();
    stage.setColor(0x1b2838);

    // The row positions are set by hand: if one row grows taller, those below it must move. The
    // button skins come last because their grid grows downwards with the list.
    progressBars(stage, 10);
    dots(stage, 80);
    pagers(stage, 160);
    badges(stage, 250);
    counters(stage, 330);
    buttonSkins(stage, 420);
}
