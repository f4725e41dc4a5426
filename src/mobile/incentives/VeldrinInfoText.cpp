/*
 * Builds the claim form's sign-up advertisement: three centred labels, the middle one tappable,
 * laid over two pictures. The reward text is read once during construction, while the tap action
 * is handed down from the preview to the link label and runs on each tap.
 */
#include "mobile/incentives/VeldrinInfoText.h"

#include "platform/display/TouchEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"

namespace mobile {

std::string VeldrinInfoText::topText(const std::string& rewardInfo) {
    // With "500 Gold Coins" the middle line names that amount; with an empty text it reads "your
    // reward".
    return "Enter your Veldrin username to get\n" +
           (rewardInfo.empty() ? std::string("your reward") : rewardInfo) +
           "\nNot a member yet? Go to";
}

VeldrinInfoText::VeldrinInfoText(const std::string& rewardInfo, std::function<void()> openSignUp) {
    auto layout = std::make_unique<platform::VerticalLayout>();
    layout->horizontalAlign = platform::Align::Center;
    layout->verticalAlign = platform::Align::Center;
    layout->gap = 15;
    setLayout(std::move(layout));
    setSize(WIDTH, HEIGHT);
    m_top = addElement(std::make_unique<platform::Label>(topText(rewardInfo)));
    m_link = addElement(std::make_unique<platform::Label>("veldrin.example/join"));
    m_link->setStyle("color", double(0x1565C0));
    // The listener owns the callback. An empty one is allowed, and the tap then does nothing.
    m_link->addEventListener(platform::TouchEvent::TOUCH_TAP,
                             [open = std::move(openSignUp)](platform::Event&) {
                                 if (open)
                                     open();
                             });
    m_bottom = addElement(
        std::make_unique<platform::Label>("and become part of the coolest game world ever!"));
    for (platform::Label* l : {m_top, m_link, m_bottom})
        l->setStyle("textAlign", std::string("center"));
}

VeldrinPreview::VeldrinPreview(const std::string& rewardInfo, std::function<void()> openSignUp) {
    setSize(WIDTH, HEIGHT);
    auto* back = addElement(std::make_unique<platform::Image>());
    back->setSource(std::string("VeldrinPreviewBack"));
    back->setSize(WIDTH, HEIGHT);
    auto* over = addElement(std::make_unique<platform::Group>());
    // Centres the text panel on the preview: (630 - 380) / 2 = 125 across and (570 - 290) / 2 =
    // 140 down. Its own picture is added before the text so that it lies beneath.
    over->setPosition((WIDTH - VeldrinInfoText::WIDTH) / 2, (HEIGHT - VeldrinInfoText::HEIGHT) / 2);
    auto* infoBack = over->addElement(std::make_unique<platform::Image>());
    infoBack->setSource(std::string("VeldrinInfoBack"));
    infoBack->setSize(VeldrinInfoText::WIDTH, VeldrinInfoText::HEIGHT);
    m_info = over->addElement(std::make_unique<VeldrinInfoText>(rewardInfo, std::move(openSignUp)));
}

} // namespace mobile
