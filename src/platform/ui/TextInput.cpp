/*
 * Edits a UTF-8 string and shows it through a child label, with the box and caret drawn by hand.
 * Keys and insertText() change m_text, showText() mirrors it into the label, and CHANGE goes out
 * after that. Focus is read from the stage, not stored, so input activity on the stage redraws the
 * field.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
/// Characters in a UTF-8 text (continuation bytes not counted).
std::size_t characters(const std::string& s) {
    // The two bytes C3 A9 count as one character, since A9 has the continuation form 10xxxxxx.
    return std::size_t(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Removes bytes up to and including the first one that is not a continuation: from 61 C3 A9 it
// takes A9, then C3, and leaves 61.
void popCharacter(std::string& s) {
    while (!s.empty()) {
        bool continuation = (s.back() & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation)
            break;
    }
}
} // namespace

TextInput::TextInput() {
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        if (Stage* s = stage(); s && enabled())
            s->setFocus(this);
        invalidateDisplayList();
    });
    addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKey(e); });
    // The caret follows the focus, which any press or key may move.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        m_activity = ScopedListener(*stage(), Stage::INPUT_ACTIVITY,
                                    [this](Event&) { invalidateDisplayList(); });
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { m_activity.reset(); });
    setMouseChildren(false);
}

TextInput::~TextInput() = default;

bool TextInput::focused() const {
    Stage* s = stage();
    return s && s->focus() == this;
}

void TextInput::createChildren() {
    m_display = addChild(std::make_unique<Label>());
    showText();
}

void TextInput::setText(std::string text) {
    m_text = std::move(text);
    showText();
}

void TextInput::insertText(const std::string& typed) {
    std::string added;
    for (std::size_t i = 0; i < typed.size();) {
        // One whole UTF-8 character at a time, so a limit never cuts one in half.
        std::size_t len = 1;
        while (i + len < typed.size() && (typed[i + len] & 0xC0) == 0x80)
            ++len;
        // With a limit of 3, text "ab" and typed "cde", "c" passes (2 + 0) and "d" stops the loop
        // (2 + 1).
        if (m_maxChars > 0 && characters(m_text) + characters(added) >= std::size_t(m_maxChars))
            break;
        // Skips control characters such as line breaks. Without the cast, UTF-8 lead bytes would
        // be negative where char is signed and be dropped too.
        if (static_cast<unsigned char>(typed[i]) >= 0x20)
            added += typed.substr(i, len);
        i += len;
    }
    if (added.empty())
        return;
    m_text += added;
    showText();
    dispatchEvent(Event(Event::CHANGE));
}

void TextInput::setDisplayAsPassword(bool p) {
    if (p != m_password) {
        m_password = p;
        showText();
    }
}

void TextInput::showText() {
    // Before createChildren() the text is only stored; that method calls here again once the label
    // exists.
    if (!m_display)
        return;
    if (!m_password) {
        m_display->setText(m_text);
        return;
    }
    std::string bullets;
    for (std::size_t i = 0, n = characters(m_text); i < n; ++i)
        bullets += "\u2022";
    m_display->setText(bullets);
}

void TextInput::onKey(Event& e) {
    auto& key = static_cast<KeyboardEvent&>(e);
    if (!enabled())
        return;
    if (key.keyCode == Keyboard::BACKSPACE) {
        if (!m_text.empty()) {
            popCharacter(m_text);
            showText();
            dispatchEvent(Event(Event::CHANGE));
        }
        return;
    }
    if (key.keyCode == Keyboard::ENTER) {
        dispatchEvent(Event(ENTER));
        return;
    }
    // Codes from 0x80 up need more than one byte in UTF-8, so they are left to insertText().
    if (key.charCode >= 0x20 && key.charCode < 0x80)
        insertText(std::string(1, char(key.charCode)));
}

void TextInput::measure() {
    double lh = m_display ? m_display->getExplicitOrMeasuredHeight() : 0;
    // The width does not depend on the text, so typing never makes the field wider.
    setMeasuredSize(160, lh + 2 * PADDING);
    setMeasuredMinSize(2 * PADDING, lh + 2 * PADDING);
}

void TextInput::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().beginFill(std::uint32_t(getStyleNumber("borderColor", 0x2a1c12)));
    graphics().drawRect(0, 0, width, height);
    graphics().beginFill(std::uint32_t(getStyleNumber("backgroundColor", 0xFFFFFF)));
    graphics().drawRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2));
    double tw = m_display->getExplicitOrMeasuredWidth(),
           th = m_display->getExplicitOrMeasuredHeight();
    m_display->setLayoutBoundsSize(tw, th);
    // The end of a long text stays in view.
    double room = width - 2 * PADDING;
    // At width 160 the room is 148. A text 100 wide starts at 6; one 200 wide starts at 6 - 52 =
    // -46 and ends at 154, the right padding edge.
    m_display->setPosition(PADDING + std::min(0.0, room - tw), std::round((height - th) / 2));
    // The mask moves against the label: at x = -46 it starts at 52, which is the field's left
    // padding edge.
    m_display->setMaskRect(Rect{-m_display->x() + PADDING, 0, std::max(0.0, room), th});
    if (focused()) {
        graphics().beginFill(std::uint32_t(getStyleNumber("color", 0)));
        graphics().drawRect(std::min(width - PADDING, m_display->x() + tw + 1), PADDING, 2,
                            std::max(0.0, height - 2 * PADDING));
    }
    graphics().endFill();
}

} // namespace platform
