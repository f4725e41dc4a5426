/*
 * Drives a TextInput with key presses, direct insertion and password display, and counts the
 * change and enter events that come back.
 */
#include "support/UiHarness.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct TextInputFixture : ::testing::Test {
    uitest::UiHarness h;
    // Relies on h being declared above it, as members are initialised in the order of their
    // declaration.
    TextInput* field = h.stage.addChild(std::make_unique<TextInput>());
    int changes = 0, enters = 0;
    TextInputFixture() {
        field->setSize(200, 40);
        field->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        field->addEventListener(TextInput::ENTER, [this](Event&) { ++enters; });
        h.frame();
    }
    void type(const std::string& s) {
        // Sends one key press for a byte, so it suits plain ASCII text.
        for (char c : s)
            h.stage.keyDown(std::uint32_t(std::toupper(c)), std::uint32_t(c));
    }
    const Label* shown() const { return dynamic_cast<const Label*>(field->getChildAt(0)); }
};

TEST_F(TextInputFixture, TypingNeedsTheFocusAPressGivesIt) {
    type("ab");
    EXPECT_EQ(field->text(), "");
    h.tap(20, 20);
    EXPECT_TRUE(field->focused());
    type("Kivo 7");
    EXPECT_EQ(field->text(), "Kivo 7");
    h.stage.keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "Kivo ");
    h.stage.keyDown(Keyboard::ENTER);
    EXPECT_EQ(enters, 1);
    // Six characters typed and one backspace; the unfocused "ab" and the Enter key add nothing.
    EXPECT_EQ(changes, 7);
    field->insertText("user@veldrin.example");
    EXPECT_EQ(field->text(), "Kivo user@veldrin.example") << "composed text input has symbols";
}

TEST_F(TextInputFixture, PasswordShowsBulletsAndLimitsCountCharacters) {
    field->setDisplayAsPassword(true);
    field->setMaxChars(4);
    // The bytes C3 A4 form one character in UTF-8, so a limit of 4 characters leaves five bytes.
    field->insertText("p\xC3\xA4ssword");
    EXPECT_EQ(field->text(), "p\xC3\xA4ss") << "a limit never splits a character";
    h.frame();
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->text(), "\u2022\u2022\u2022\u2022");
    h.stage.setFocus(field);
    h.stage.keyDown(Keyboard::BACKSPACE);
    h.stage.keyDown(Keyboard::BACKSPACE);
    h.stage.keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "p");
    field->setText("");
    // One insertion and three backspaces make 4.
    EXPECT_EQ(changes, 4) << "setText is no edit";
}

} // namespace
