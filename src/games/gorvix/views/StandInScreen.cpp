/*
 * Shows a message and a row of choices, and pops itself with an object that depends on the choice
 * taken. Buttons, the back key and, where enabled, a tap anywhere all lead to leave(), which
 * builds the object, stores it in m_return and pops; createReturnObject() then hands it over. The
 * factories at the end describe the pause, level-complete and level-fail screens purely through
 * their texts and choices.
 */
#include "games/gorvix/views/StandInScreen.h"

#include "games/gorvix/views/ViewData.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"
#include "platform/ui/ViewNavigator.h"

namespace gorvix {

namespace {
constexpr double BUTTON_WIDTH = 180;
constexpr double BUTTON_HEIGHT = 56;
constexpr double GAP = 24;

/// A filled box with the button's label, lighter while pressed.
class PlainButtonSkin : public platform::Skin {
protected:
    void createChildren() override {
        m_label = addChild(std::make_unique<platform::Label>());
        m_label->setStyle("fontSize", 24.0);
        // Multiplying by 1.0 turns the integer colour into a double, the type the other numeric
        // styles here are given in.
        m_label->setStyle("color", 0x1b1b1b * 1.0);
        m_label->setStyle("textAlign", std::string("center"));
        registerPart("labelDisplay", m_label);
    }
    void measure() override { setMeasuredSize(BUTTON_WIDTH, BUTTON_HEIGHT); }
    void updateDisplayList(double width, double height) override {
        graphics().clear();
        graphics().beginFill(currentState() == "down" ? 0xffe9a8 : 0xf0c048);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
        double h = m_label->getExplicitOrMeasuredHeight();
        // The label takes the full width, so its centred text is centred in the box; its own
        // height is then used to centre it vertically.
        m_label->setLayoutBoundsSize(width, h);
        m_label->setPosition(0, (height - h) / 2);
    }
    // The fill colour is chosen while drawing, so a state change has to ask for a redraw to become
    // visible.
    void commitCurrentState() override { invalidateDisplayList(); }

private:
    platform::Label* m_label = nullptr;
};

// Captures the pointer and not the characters, so the text must outlive the screen. The view's
// data is ignored.
std::function<std::any(const std::any&)> leaves(const char* action) {
    return [action](const std::any&) { return std::any(ViewAction(action)); };
}

std::unique_ptr<StandInScreen> named(const char* name, std::unique_ptr<StandInScreen> screen) {
    screen->setName(name);
    return screen;
}

// Carries the restoredFromBackground flag of the pause data into the resume action; when the data
// is not a PauseData the flag is false.
std::any resumeFrom(const std::any& data) {
    const PauseData* pause = viewDataAs<PauseData>(data);
    return ViewAction(ViewAction::RESUME, pause ? pause->restoredFromBackground : false);
}
} // namespace

StandInScreen::StandInScreen(std::string title, std::string message, std::vector<Choice> choices,
                             Choice back, bool tapAnywhere)
    : m_message(std::move(message)), m_choices(std::move(choices)), m_back(std::move(back)),
      m_tapAnywhere(tapAnywhere) {
    setTitle(std::move(title));
    setActionBarVisible(false);
    addEventListener(platform::View::BACK_KEY_PRESSED, [this](platform::Event& e) {
        // Cancelling the default action leaves the exit to leave(), so the back key returns its
        // own object.
        e.preventDefault();
        leave(m_back);
    });
}

void StandInScreen::createChildren() {
    platform::View::createChildren();
    m_text = addChild(std::make_unique<platform::Label>(m_message));
    m_text->setStyle("fontSize", 30.0);
    m_text->setStyle("color", 0xf3e6c4 * 1.0);
    m_text->setStyle("textAlign", std::string("center"));
    for (const Choice& choice : m_choices) {
        auto* button = addChild(std::make_unique<platform::Button>());
        button->setSkinClass(
            {"PlainButtonSkin", [] { return std::make_unique<PlainButtonSkin>(); }});
        button->setLabel(choice.label);
        button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        // The handler keeps a reference into m_choices, so that vector must not be changed once
        // the buttons exist.
        button->addEventListener(platform::MouseEvent::CLICK,
                                 [this, &choice](platform::Event&) { leave(choice); });
        m_buttons.push_back(button);
    }
    if (m_tapAnywhere)
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            // A click on a button has its own handler, so it is passed over here; otherwise it
            // could be taken for the first choice. With no choices, an empty Choice pops the
            // screen with an empty object.
            if (!dynamic_cast<platform::Button*>(e.target()))
                leave(m_choices.empty() ? Choice{} : m_choices.front());
        });
}

void StandInScreen::updateDisplayList(double width, double height) {
    platform::View::updateDisplayList(width, height);
    graphics().clear();
    graphics().beginFill(0x10141c, 0.92);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    if (m_text) {
        m_text->setLayoutBoundsSize(width, m_text->getExplicitOrMeasuredHeight());
        m_text->setPosition(0, height * 0.3);
    }
    // Three buttons take 3 * 180 + 2 * 24 = 588, so on a width of 800 they start at x = 106, 310
    // and 514. Subtracting 1.0 keeps the sum in doubles, so an empty list does not wrap around.
    double row = m_buttons.size() * BUTTON_WIDTH + (m_buttons.size() - 1.0) * GAP;
    double x = (width - row) / 2;
    for (platform::DisplayObject* button : m_buttons) {
        button->setPosition(x, height * 0.55);
        x += BUTTON_WIDTH + GAP;
    }
}

void StandInScreen::leave(const Choice& choice) {
    if (m_leaving || !navigator())
        return;
    // Set before the pop, so a second tap or back key during the way out neither pops another
    // screen nor replaces the object.
    m_leaving = true;
    // The object must be stored before popView(), so that it is ready when createReturnObject() is
    // called. A choice without a function gives an empty one.
    m_return = choice.returns ? choice.returns(data()) : std::any();
    navigator()->popView();
}

// Hands the object over once; a further call returns an empty one.
std::any StandInScreen::createReturnObject() {
    std::any out = std::move(m_return);
    m_return.reset();
    return out;
}

// The back key does the same as Resume. Each run of the factory makes a new screen, named like its
// view class.
platform::ViewClass StandInScreen::pauseView() {
    return {"PauseView", [] {
                return named("PauseView",
                             std::make_unique<StandInScreen>(
                                 "Pause", "Paused",
                                 std::vector<Choice>{{"Resume", resumeFrom},
                                                     {"Levels", leaves(ViewAction::LEVELS)},
                                                     {"Menu", leaves(ViewAction::MAIN_MENU)}},
                                 Choice{"", resumeFrom}));
            }};
}

platform::ViewClass StandInScreen::levelCompleteView() {
    return {"LevelCompleteView", [] {
                return named("LevelCompleteView",
                             std::make_unique<StandInScreen>(
                                 "Level complete", "Level complete!",
                                 std::vector<Choice>{{"Next", leaves(ViewAction::NEXT_LEVEL)},
                                                     {"Replay", leaves(ViewAction::REPLAY)},
                                                     {"Levels", leaves(ViewAction::LEVELS)}},
                                 Choice{"", leaves(ViewAction::LEVELS)}));
            }};
}

// "Try again" has no function, so it pops with an empty object, and a tap beside the button does
// the same through the first choice. The back key returns the levels action instead.
platform::ViewClass StandInScreen::levelFailView() {
    return {"LevelFailView", [] {
                return named("LevelFailView", std::make_unique<StandInScreen>(
                                                  "Level failed", "Out of luck. Tap to try again.",
                                                  std::vector<Choice>{{"Try again", nullptr}},
                                                  Choice{"", leaves(ViewAction::LEVELS)}, true));
            }};
}

} // namespace gorvix
