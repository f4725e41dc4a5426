#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/UIComponent.h"

#include <string>

namespace platform {

/// A one-line text field: a tap gives it the keyboard focus, typed text is appended and
/// Backspace takes the last character away. As a password field it shows one bullet per
/// character and never the text. Sends "change" after each edit.
class TextInput : public UIComponent {
public:
    TextInput();
    ~TextInput() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool password);
    /// 0: no limit.
    void setMaxChars(std::size_t count) { m_maxChars = count; }
    bool focused() const;

    std::string styleTypeName() const override { return "TextInput"; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void refreshShown();
    void onText(Event& e);
    void onKey(Event& e);

    std::string m_text;
    bool m_password = false;
    std::size_t m_maxChars = 0;
    Label* m_shown = nullptr;
};

} // namespace platform
