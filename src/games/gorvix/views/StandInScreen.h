#pragma once

#include "platform/ui/ViewNavigator.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Label;
}

namespace gorvix {

/// A plain screen in place of one not built yet (pause, level complete, level failed): a title,
/// a line of text and a row of buttons, each popping the screen with the object the real screen
/// would leave. The back key pops it with the object given for it.
class StandInScreen : public platform::View {
public:
    struct Choice {
        std::string label;
        std::function<std::any(const std::any& data)> returns;
    };

    StandInScreen(std::string title, std::string message, std::vector<Choice> choices, Choice back,
                  bool tapAnywhere = false);

    std::any createReturnObject() override;

    /// The screens the game screen opens, until their own arrive.
    static platform::ViewClass pauseView();
    static platform::ViewClass levelCompleteView();
    static platform::ViewClass levelFailView();

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void leave(const Choice& choice);

    std::string m_message;
    std::vector<Choice> m_choices;
    Choice m_back;
    bool m_tapAnywhere;
    std::any m_return;
    bool m_leaving = false;
    platform::Label* m_text = nullptr;
    std::vector<platform::DisplayObject*> m_buttons;
};

} // namespace gorvix
