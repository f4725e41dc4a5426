#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

namespace gorvix {

/// The look of the total-score badge: the `ScoreBackground` picture stretched behind the
/// badge's content. Its two states, "normal" and "disabled", look the same; it starts
/// "disabled" until the badge gives it a state.
class TotalScoreSkin : public platform::Skin {
public:
    TotalScoreSkin();

    platform::DisplayObject* background() const { return m_background; }
    platform::Group* contentGroup() const { return m_contentGroup; }

    std::string styleTypeName() const override { return "TotalScoreSkin"; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    platform::DisplayObject* m_background = nullptr;
    platform::Group* m_contentGroup = nullptr;
};

} // namespace gorvix
