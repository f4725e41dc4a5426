#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

#include <array>
#include <string>

namespace platform {

class Image;

/// The look shared by action bars: a band picture stretched under one row of the navigation,
/// title and action groups (the title group takes the room left and centres its content). It
/// has the eight layout states a bar asks of its skin and starts in the fullest; none of them
/// changes the look.
class BarSkin : public Skin {
public:
    static constexpr std::array<const char*, 8> STATES = {"titleContentWithActionAndNavigation",
                                                          "titleContentWithNavigation",
                                                          "titleContentWithAction",
                                                          "titleContent",
                                                          "titleWithActionAndNavigation",
                                                          "titleWithNavigation",
                                                          "titleWithAction",
                                                          "title"};

    explicit BarSkin(const std::string& picture);

    HGroup* row() const { return m_row; }
    HGroup* navigationGroup() const { return m_navigation; }
    HGroup* titleGroup() const { return m_title; }
    HGroup* actionGroup() const { return m_action; }

protected:
    /// At least `height` tall, as wide as the row.
    void measureBar(double height);
    /// The band and the row over the whole skin, the row padded by `padding` at both ends.
    void layoutBar(double width, double height, double padding);

private:
    Image* m_background;
    HGroup* m_row;
    HGroup* m_navigation;
    HGroup* m_title;
    HGroup* m_action;
};

} // namespace platform
