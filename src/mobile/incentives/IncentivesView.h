#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/View.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mobile {

/// The rewards screen: asks the maker's service whether the install reward can be claimed and
/// shows one of five states — loading, delayed (installed less than 15 minutes ago),
/// unavailable, available (a form for the Veldrin user name and password) and received.
class IncentivesView : public platform::View {
public:
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "IncentivesView";
    static constexpr double ANDROID_DELAY = 15 * 60 * 1000;
    static constexpr const char* ERROR_MESSAGE_CHANGE = "errorMessageChange";
    static constexpr const char* LOADING = "loading";
    static constexpr const char* REWARD_DELAYED = "rewardDelayed";
    static constexpr const char* REWARD_UNAVAILABLE = "rewardUnavailable";
    static constexpr const char* REWARD_AVAILABLE = "rewardAvailable";
    static constexpr const char* REWARD_RECEIVED = "rewardReceived";

    /// The navigation data: the install time as milliseconds since the epoch, in text.
    struct Data {
        std::optional<std::string> installDate;
    };

    /// The sign-up page (a setting) and how to open it; the application sets both.
    static void configure(std::string signUpUrl, std::function<void(const std::string&)> openUrl);
    /// Kept for the run: the reward as text, the delay message, the last user name claimed.
    static std::string rewardInfo;
    static std::string delayInfo;
    static std::string userName;
    static void reset();

    IncentivesView();
    ~IncentivesView() override;

    const std::string& errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::string& message);

    platform::TextInput* userNameField() const { return m_userNameField; }
    platform::TextInput* passwordField() const { return m_passwordField; }
    platform::Button* getItemButton() const { return m_getItemButton; }
    /// The skin's scale against the 480 x 800 reference; 1 without the skin.
    double skinScale() const;

    /// What the view does when activated; also called by the navigator's "viewActivate".
    /// The claim button.
    void claim();
    /// The close button: leaves the screen.
    void handleClose();

protected:
    void viewActivated() override;
    void createChildren() override;

private:
    void enter(const std::string& state);
    platform::UIComponent* panelFor(const std::string& state);
    void onStatus(platform::Event& e);
    void onResult(platform::Event& e);
    std::unique_ptr<platform::UIComponent> buildPanel(const std::string& state);

    std::string m_errorMessage = "Get your Reward!";
    std::map<std::string, platform::UIComponent*> m_panels;
    static constexpr double COLUMN_TOP = 16;
    /// The widest the content may be on the 480-wide reference, and the Veldrin preview's width.
    static constexpr double PREVIEW_WIDTH = 440;
    /// The speech bubble's size in layout units, and the height of its tail under the box.
    static constexpr double BUBBLE_WIDTH = 300, BUBBLE_HEIGHT = 180, BUBBLE_TAIL = 36;
    platform::SkinnableContainer* m_column = nullptr;
    std::vector<platform::Label*> m_messageLabels;
    platform::Label* m_delayLabel = nullptr;
    platform::TextInput* m_userNameField = nullptr;
    platform::TextInput* m_passwordField = nullptr;
    platform::Button* m_getItemButton = nullptr;
    std::vector<platform::ScopedListener> m_clientListeners;

    static std::string s_signUpUrl;
    static std::function<void(const std::string&)> s_openUrl;
};

} // namespace mobile
