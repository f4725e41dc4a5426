// "ui-demo": the UI layer at a glance: a view in the navigator with its action bar, buttons in a
// tile layout (one pressed, one disabled, one toggled on), a label, a nine-slice panel with a
// label in it, two text fields (one masked), and a modal popup over the view, centred, on a dimmed
// backdrop.
#include "platform/app/Runtime.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/NineSliceImage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigatorApplication.h"
#include "snap/SceneRegistry.h"

#include <cmath>

using namespace platform;

namespace {

/// A flat button look: a band coloured by state with the label centred on it.
class DemoButtonSkin : public Skin {
protected:
    // The child list owns the label. The raw pointer kept here is read by measure() and
    // updateDisplayList(), so both need this to have run first.
    void createChildren() override {
        m_label = addChild(std::make_unique<Label>());
        m_label->setStyle("color", double(0xFFFFFF));
        m_label->setStyle("fontWeight", std::string("bold"));
        registerPart("labelDisplay", m_label);
    }
    // Opacity changes at once, while the fill is left to updateDisplayList(). Any state containing
    // "disabled" gives 0.5, and every other state puts 1 back, so an enabled button turns opaque
    // again.
    void commitCurrentState() override {
        setAlpha(currentState().find("disabled") != std::string::npos ? 0.5 : 1);
        invalidateDisplayList();
    }
    void measure() override {
        // The extra 32 by 20 is the room around the text: a label of 60 x 22 asks for a button of
        // 92 x 42.
        setMeasuredSize(m_label->getExplicitOrMeasuredWidth() + 32,
                        m_label->getExplicitOrMeasuredHeight() + 20);
    }
    void updateDisplayList(double w, double h) override {
        const std::string& s = currentState();
        // The pressed test comes first and looks at the start of the name, so a state such as
        // "downAndSelected" takes the pressed colour, not the selected one.
        std::uint32_t fill = s.rfind("down", 0) == 0        ? 0x34578f
                             : s.find("Selected") != s.npos ? 0xd9a441
                                                            : 0x4f79b8;
        // Drawing adds to what is already there, so the old band has to go before each redraw.
        graphics().clear();
        graphics().beginFill(0x2a1c12);
        graphics().drawRect(0, 0, w, h);
        graphics().beginFill(fill);
        // The dark rectangle below fills the whole button; this inset leaves 3 pixels of it as a
        // border, so 150 x 42 gets a fill of 144 x 36.
        graphics().drawRect(3, 3, w - 6, h - 6);
        graphics().endFill();
        double lw = m_label->getExplicitOrMeasuredWidth(),
               lh = m_label->getExplicitOrMeasuredHeight();
        m_label->setLayoutBoundsSize(lw, lh);
        // Rounding keeps the text on whole pixels: a label 61 wide in a button of 150 lands at 45,
        // not 44.5.
        m_label->setPosition(std::round((w - lw) / 2), std::round((h - lh) / 2));
    }

private:
    Label* m_label = nullptr;
};

/// A panel picture with round corners and a dark outline, for nine-slice scaling.
std::shared_ptr<Texture> panelPicture(std::uint32_t fill) {
    const int size = 48, r = 14;
    auto t = Texture::create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Finds the point of the inner square (14 to 34 on both axes) nearest to the pixel's
            // centre; the distance to it decides the colour. In row 24, column 0 is 13.5 away and
            // gets the outline, while column 4 is 9.5 away and gets the fill. The corner pixel (0,
            // 0) is about 19.1 away and stays unpainted, which rounds the corner.
            double cx = std::clamp(x + 0.5, double(r), double(size - r));
            double cy = std::clamp(y + 0.5, double(r), double(size - r));
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r - 4)
                t->setPixel(x, y, fill);
            else if (d <= r)
                t->setPixel(x, y, 0xFF2A1C12);
        }
    return t;
}

// With `toggle` the object is a ToggleButton behind a Button pointer, so a caller may cast it
// back. The style name must match the one the scene gives a skin class.
std::unique_ptr<Button> button(const std::string& label, bool toggle = false) {
    std::unique_ptr<Button> b =
        toggle ? std::make_unique<ToggleButton>() : std::make_unique<Button>();
    b->setStyleName("demoButton");
    b->setLabel(label);
    return b;
}

std::unique_ptr<Group> panel(const std::string& text, double w, double h) {
    auto g = std::make_unique<Group>();
    g->setSize(w, h);
    // The Rect is the middle third of the 48-pixel picture. The corner radius of 14 fits inside
    // the 16-pixel margins, so stretching leaves the curves alone; a larger radius needs larger
    // margins.
    auto* back = g->addElement(
        std::make_unique<NineSliceImage>(panelPicture(0xFFFFF2D6), Rect{16, 16, 16, 16}));
    back->setPercentWidth(100);
    back->setPercentHeight(100);
    auto* label = g->addElement(std::make_unique<Label>(text));
    label->horizontalCenter = 0;
    label->verticalCenter = 0;
    label->setStyle("textAlign", std::string("center"));
    return g;
}

/// The demo screen: a column of a label, the tile of buttons and a stretched panel.
class DemoView : public View {
protected:
    void createChildren() override {
        View::createChildren();
        setTitle("UI demo");
        auto layout = std::make_unique<VerticalLayout>();
        layout->gap = 16;
        layout->setPadding(20);
        layout->horizontalAlign = Align::Center;
        setLayout(std::move(layout));
        auto* caption = addElement(std::make_unique<Label>("Buttons in a tile layout"));
        caption->setStyle("fontSize", 22.0);
        // The scene finds this group as child 1 of the content group, so it must stay the second
        // element added.
        auto* tiles = addElement(std::make_unique<TileGroup>());
        auto& tl = tiles->tileLayout();
        tl.requestedColumnCount = 3;
        tl.horizontalGap = 12;
        tl.verticalGap = 12;
        // Six buttons in three columns make two rows, 3 x 150 + 2 x 12 = 474 wide.
        tl.columnWidth = 150;
        for (const char* name : {"Play", "Help", "Settings", "Story", "Book"})
            tiles->addElement(button(name));
        // Index 4 is "Book" and index 3 below is "Story", by their order in the list above. The
        // scene looks up the button to hold by this name, not by its label.
        tiles->getElementAt(4)->setName("pressed");
        static_cast<Button*>(tiles->getElementAt(3))->setEnabled(false);
        auto* toggle = static_cast<ToggleButton*>(tiles->addElement(button("Music", true)));
        toggle->setSelected(true);
        addElement(panel("A nine-slice panel:\ncorners keep their size", 480, 90));
        auto* fields = addElement(std::make_unique<HGroup>());
        fields->horizontalLayout().gap = 12;
        fields->addElement(std::make_unique<TextInput>())->setText("kivo");
        auto* password = fields->addElement(std::make_unique<TextInput>());
        password->setDisplayAsPassword(true);
        password->setText("secret");
    }
};

} // namespace

GORVIX_SNAP_SCENE(uiDemo, "ui-demo",
                  "UI layer: view, action bar, buttons in a tile, label, nine-slice panel, popup") {
    Runtime& rt = ctx.runtime;
    auto ui = std::make_shared<UIContext>(rt.stage(), rt.scheduler());
    // The hook's copy of the pointer keeps the UI context alive after the scene function returns,
    // when the frames are still to be drawn.
    rt.setBeforeRender([ui] { ui->validate(); });
    rt.stage().setColor(0x6d8fb3);
    ui->styles().setStyle(
        "demoButton", "skinClass",
        ClassFactory{"DemoButtonSkin", [] { return std::make_unique<DemoButtonSkin>(); }});
    ui->styles().setStyle("global", "fontSize", 18.0);
    auto* app = rt.stage().addChild(std::make_unique<ViewNavigatorApplication>(
        ViewClass{"DemoView", [] { return std::make_unique<DemoView>(); }}));
    app->navigator()->setDefaultNavigationContent([] {
        std::vector<std::unique_ptr<DisplayObject>> items;
        // A unique_ptr can't be copied out of an initializer list, so the item is pushed in. Each
        // call builds a new button.
        items.push_back(button("Back"));
        return items;
    });
    // Validated here, ahead of the first render, because the code below needs the view's children
    // and their positions. The second pass takes up what the first one may have left invalid.
    ui->validate();
    ui->validate();

    // Hold the "Book" button down, so its pressed look shows.
    if (auto* pressed = app->navigator()->activeView()->contentGroup()->getChildAt(1)) {
        auto* book = static_cast<DisplayObjectContainer*>(pressed)->getChildByName("pressed");
        // Touches are given in stage coordinates, so a point just inside the button is converted
        // first. No touch end follows, which keeps the button down.
        Point at = book->localToGlobal({10, 10});
        rt.stage().touchBegin(0, at.x, at.y);
    }

    ui->popUps().setModalTransparency(0x000000, 0.45);
    auto popup = panel("A modal popup", 320, 160);
    auto* close = popup->addElement(button("Close"));
    close->horizontalCenter = 0;
    close->bottom = 16;
    // The popup is moved away here, so `shown` is the pointer to use from now on.
    auto* shown = ui->popUps().addPopUp(std::move(popup), app);
    shown->setPosition(0, 0);
    ui->popUps().centerPopUp(shown);
    // Shifts the popup 190 down from its centred place, so more of the view above it stays in
    // sight. It has to follow the centring, which sets the position.
    shown->setY(shown->y() + 190);
}
