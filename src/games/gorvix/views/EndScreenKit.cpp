/*
 * Makes skinned buttons and offers small helpers for view states, returned actions, measured sizes
 * and sound requests, and registers four screens with a navigator. addButton builds on
 * imageButton, which builds on sizeButton, so a button's size comes from its skin's nominal
 * figures. The helpers keep no state between calls.
 */
#include "games/gorvix/views/EndScreenKit.h"

#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/LevelFailView.h"
#include "games/gorvix/views/PauseView.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Button.h"

namespace gorvix {

std::unique_ptr<platform::Button> EndScreenKit::imageButton(const std::string& skinName,
                                                            const std::string& name, double scale) {
    auto button = std::make_unique<platform::Button>();
    button->setName(name);
    button->setSkinClass(ButtonSkins::skinClass(skinName));
    sizeButton(*button, skinName, scale);
    return button;
}

// A skin of nominal size 120 x 60 at scale 0.5 gives a 60 x 30 button; a skin name that is not
// found leaves the size alone.
void EndScreenKit::sizeButton(platform::Button& button, const std::string& skinName, double scale) {
    // Sized rather than scaled, so layouts see the size it is drawn at.
    if (const ButtonSkins::Entry* entry = ButtonSkins::find(skinName))
        button.setSize(entry->nominalWidth * scale, entry->nominalHeight * scale);
}

// `into` owns the button and the pointer returned is only a view of it. `action` must not be
// empty, since calling an empty std::function throws.
platform::Button* EndScreenKit::addButton(platform::DisplayObjectContainer& into,
                                          const std::string& skinName, const std::string& name,
                                          std::function<void()> action) {
    auto* button = into.addChild(imageButton(skinName, name, 1));
    button->addEventListener(platform::MouseEvent::CLICK,
                             [action = std::move(action)](platform::Event& e) {
                                 // Stopped before the action runs, so the click does not go on to
                                 // the containers above the button.
                                 e.stopPropagation();
                                 action();
                             });
    return button;
}

std::shared_ptr<platform::IStateOverride> EndScreenKit::showing(std::function<void(bool)> show) {
    return std::make_shared<platform::SetValue>([show] { show(true); }, [show] { show(false); });
}

std::any EndScreenKit::handOver(std::optional<ViewAction>& returnObject) {
    if (!returnObject)
        return {};
    ViewAction out = std::move(*returnObject);
    // Moving the value out leaves the optional engaged; the reset is what makes a second call
    // return an empty std::any.
    returnObject.reset();
    return out;
}

void EndScreenKit::fitToContent(platform::DisplayObject* object) {
    // The cast gives null for a null object or one that is no UIComponent, and nothing happens
    // then.
    if (auto* c = dynamic_cast<platform::UIComponent*>(object))
        c->setActualSize(c->getExplicitOrMeasuredWidth(), c->getExplicitOrMeasuredHeight());
}

void EndScreenKit::requestSound(platform::EventDispatcher& from, const std::string& name) {
    from.dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::PLAY_SOUND, name, true));
}

void EndScreenKit::registerViews(platform::ViewNavigator& navigator) {
    navigator.registerViewClass(platform::viewClass<PauseView>(PauseView::NAME));
    navigator.registerViewClass(platform::viewClass<LevelCompleteView>(LevelCompleteView::NAME));
    navigator.registerViewClass(platform::viewClass<LevelFailView>(LevelFailView::NAME));
    navigator.registerViewClass(platform::viewClass<FinalScreenView>(FinalScreenView::NAME));
}

} // namespace gorvix
