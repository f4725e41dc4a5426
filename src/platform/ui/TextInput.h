#pragma once

#include "platform/ui/UIComponent.h"

#include <string>

namespace platform {

class Label;

/// A one-line text field. A press gives it the keyboard focus; while focused, typed characters
/// are added (from key presses that carry a character, or from insertText(), where the app loop
/// hands over composed text input), Backspace takes the last character away and Enter sends
/// "enter". Each edit sends "change". With displayAsPassword the text shows as bullets; the
/// text itself is only ever handed out by text(). Styles: the label's font styles, and
/// "backgroundColor" / "borderColor" (0xRRGGBB) for the box.
class TextInput : public UIComponent {
public:
    TextInput();
    ~TextInput() override;

    const std::string& text() const { return m_text; }
    /// Sets the text without sending "change".
    void setText(std::string text);
    /// Adds typed text at the end (what the app loop's text input gives); sends "change".
    void insertText(const std::string& typed);

    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool p);
    /// 0: no limit. Counted in characters, not bytes.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int n) { m_maxChars = n; }
    bool focused() const;

    std::string styleTypeName() const override { return "TextInput"; }

    static constexpr const char* ENTER = "enter";
    static constexpr double PADDING = 6;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void showText();
    void onKey(Event& e);

    std::string m_text;
    bool m_password = false;
    int m_maxChars = 0;
    Label* m_display = nullptr;
    ScopedListener m_activity;
};

} // namespace platform
