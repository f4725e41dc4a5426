#include "platform/ui/TextInput.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
// Characters, not bytes: a UTF-8 lead byte starts each one.
std::size_t countCharacters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

void dropLastCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
}
} // namespace

TextInput::TextInput() {
    setMouseChildren(false);
    addEventListener(TouchEvent::TOUCH_BEGIN, [this](Event&) {
        if (Stage* s = stage())
            s->setFocus(this);
        refreshShown();
    });
    addEventListener(TextEvent::TEXT_INPUT, [this](Event& e) { onText(e); });
    addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKey(e); });
}

TextInput::~TextInput() = default;

bool TextInput::focused() const {
    Stage* s = stage();
    return s && s->focus() == this;
}

void TextInput::createChildren() {
    m_shown = addChild(std::make_unique<Label>());
    refreshShown();
}

void TextInput::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    refreshShown();
    dispatchEvent(Event(Event::CHANGE));
}

void TextInput::setDisplayAsPassword(bool password) {
    m_password = password;
    refreshShown();
}

void TextInput::refreshShown() {
    if (!m_shown)
        return;
    std::string shown;
    if (m_password) {
        for (std::size_t i = countCharacters(m_text); i > 0; --i)
            shown += "\xE2\x80\xA2"; // a bullet
    } else {
        shown = m_text;
    }
    if (focused())
        shown += "|";
    m_shown->setText(shown);
    invalidateDisplayList();
}

void TextInput::onText(Event& e) {
    auto& typed = static_cast<TextEvent&>(e);
    std::string next = m_text + typed.text;
    if (m_maxChars && countCharacters(next) > m_maxChars)
        return;
    setText(std::move(next));
}

void TextInput::onKey(Event& e) {
    auto& key = static_cast<KeyboardEvent&>(e);
    if (key.keyCode != Keyboard::BACKSPACE || m_text.empty())
        return;
    std::string next = m_text;
    dropLastCharacter(next);
    setText(std::move(next));
}

void TextInput::measure() {
    setMeasuredSize(240, 40);
    setMeasuredMinSize(60, 24);
}

void TextInput::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().beginFill(0x333333);
    graphics().drawRect(0, 0, width, height);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(2, 2, std::max(0.0, width - 4), std::max(0.0, height - 4));
    graphics().endFill();
    if (m_shown) {
        double h = m_shown->getExplicitOrMeasuredHeight();
        m_shown->setLayoutBoundsSize(std::max(0.0, width - 16), h);
        m_shown->setLayoutBoundsPosition(8, std::max(0.0, (height - h) / 2));
    }
}

} // namespace platform
