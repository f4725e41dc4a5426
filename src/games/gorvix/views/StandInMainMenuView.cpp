/*
 * Builds a full-size background with a centred title and a Play button, and opens the chapter
 * screen on a tap. The children are made once in createChildren(); the click handler asks for the
 * navigator only when the tap comes.
 */
#include "games/gorvix/views/StandInMainMenuView.h"

#include "platform/display/MouseEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/ViewNavigator.h"

namespace gorvix {

StandInMainMenuView::StandInMainMenuView() {
    setActionBarVisible(false);
}

void StandInMainMenuView::createChildren() {
    View::createChildren();
    auto* back = addChild(std::make_unique<platform::Image>());
    back->setSource(std::string("FirstBackground"));
    back->setScaleMode(platform::Image::ScaleMode::Zoom);
    back->setPercentWidth(100);
    back->setPercentHeight(100);
    // The image is added after the base class's children, so it has to move to index 0 to lie
    // behind them.
    setChildIndex(back, 0);
    auto layout = std::make_unique<platform::VerticalLayout>();
    layout->horizontalAlign = platform::Align::Center;
    layout->verticalAlign = platform::Align::Center;
    layout->gap = 24;
    contentGroup()->setLayout(std::move(layout));
    contentGroup()->setPercentWidth(100);
    contentGroup()->setPercentHeight(100);
    auto* title = addElement(std::make_unique<platform::Label>("Gorvix"));
    title->setStyle("fontSize", 64.0);
    title->setStyle("color", double(0xFFD54F));
    auto* play = addElement(std::make_unique<platform::Button>());
    play->setLabel("Play");
    play->setSize(220, 70);
    play->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        if (!navigator())
            return;
        // The screen is looked up by its registered name; when the navigator does not know it, the
        // tap does nothing.
        if (const platform::ViewClass* chapters = navigator()->findViewClass("ChapterSelectView"))
            navigator()->pushView(*chapters);
    });
}

} // namespace gorvix
