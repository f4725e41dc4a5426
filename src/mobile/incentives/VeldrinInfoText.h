#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string>

namespace mobile {

/// The information text of the claim form: how to get the reward, a link to the sign-up page,
/// and why it is worth it. 380 x 290, centred, 15 apart.
class VeldrinInfoText : public platform::Group {
public:
    static constexpr double WIDTH = 380, HEIGHT = 290;
    /// `rewardInfo` as it is when the text is built; the link label opens the sign-up page.
    VeldrinInfoText(const std::string& rewardInfo, std::function<void()> openSignUp);

    platform::Label* topMessage() const { return m_top; }
    platform::Label* link() const { return m_link; }
    platform::Label* bottomMessage() const { return m_bottom; }

    /// The top message for a reward text (what stands in when none has arrived yet).
    static std::string topText(const std::string& rewardInfo);

private:
    platform::Label* m_top;
    platform::Label* m_link;
    platform::Label* m_bottom;
};

/// The preview panel of the claim form: a picture, and over it a second picture with the
/// information text. 630 x 570.
class VeldrinPreview : public platform::Group {
public:
    static constexpr double WIDTH = 630, HEIGHT = 570;
    VeldrinPreview(const std::string& rewardInfo, std::function<void()> openSignUp);
    VeldrinInfoText* info() const { return m_info; }

private:
    VeldrinInfoText* m_info;
};

} // namespace mobile
