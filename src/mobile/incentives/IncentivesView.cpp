/*
 * Runs the rewards screen as a small state machine: activation either shows a waiting message or
 * asks QVIncentives for the reward status, and the answering events choose the next state. Each
 * state has one panel, built on first use, kept in m_panels and shown by enter at the top of a
 * common column. Texts that change later are reached through raw label pointers recorded while the
 * panels are built. The reward text, delay message, user name and sign-up settings are static, so
 * they outlast a single view.
 */
#include "mobile/incentives/IncentivesView.h"

#include "mobile/QVAppNetwork/QVIncentives.h"
#include "mobile/QVAppNetwork/events/QVIncentivesResultEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesStatusEvent.h"
#include "mobile/incentives/Assets.h"
#include "mobile/incentives/VeldrinInfoText.h"
#include "mobile/incentives/skins/IncentivesViewScrollingSkin.h"
#include "mobile/incentives/skins/IncentivesViewSkin.h"
#include "mobile/incentives/skins/base/ImageButtonSkin.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/SkinnableContainer.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mobile {

std::string IncentivesView::rewardInfo;
std::string IncentivesView::delayInfo;
std::string IncentivesView::userName;
std::string IncentivesView::s_signUpUrl;
std::function<void(const std::string&)> IncentivesView::s_openUrl;

namespace {
// The constructor declares these as the view's states. A new state needs an entry here and a
// branch in buildPanel, or its panel stays empty.
const char* const STATES[] = {IncentivesView::LOADING, IncentivesView::REWARD_DELAYED,
                              IncentivesView::REWARD_UNAVAILABLE, IncentivesView::REWARD_AVAILABLE,
                              IncentivesView::REWARD_RECEIVED};

// The install time as a number of milliseconds; nothing for a text that is not one.
std::optional<double> millis(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "12abc" is refused rather than read as 12. Infinity and
    // NaN, which strtod accepts, are refused too, since the delay arithmetic needs a finite
    // number.
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

// Both settings are shared by every instance. The address is copied when the claim form is built,
// so call this before that; the opener is looked up at the moment of the tap.
void IncentivesView::configure(std::string signUpUrl,
                               std::function<void(const std::string&)> openUrl) {
    s_signUpUrl = std::move(signUpUrl);
    s_openUrl = std::move(openUrl);
}

// Also drops the settings from configure, so the sign-up link opens nothing until configure is
// called again.
void IncentivesView::reset() {
    rewardInfo.clear();
    delayInfo.clear();
    userName.clear();
    s_signUpUrl.clear();
    s_openUrl = nullptr;
}

IncentivesView::IncentivesView() {
    setTitle("Veldrin");
    setActionBarVisible(false);
    setSkinClass({"IncentivesViewSkin", [] { return std::make_unique<IncentivesViewSkin>(); }});
    for (const char* s : STATES)
        addState(s);
    // There is no column yet, so only the state name is set here; createChildren builds the
    // matching panel.
    setCurrentState(LOADING);
}

IncentivesView::~IncentivesView() = default;

void IncentivesView::setErrorMessage(const std::string& message) {
    // An unchanged text neither touches the labels nor sends the change event.
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    // Holds the labels of the speech bubble and of the claim form once those panels exist. A panel
    // built later starts from m_errorMessage instead, so the text is right whichever comes first.
    for (platform::Label* l : m_messageLabels)
        l->setText(m_errorMessage);
    dispatchEvent(platform::Event(ERROR_MESSAGE_CHANGE));
}

void IncentivesView::createChildren() {
    View::createChildren();
    auto column = std::make_unique<platform::SkinnableContainer>();
    column->setName("column");
    column->setSkinClass({"IncentivesViewScrollingSkin",
                          [] { return std::make_unique<IncentivesViewScrollingSkin>(); }});
    column->horizontalCenter = 0;
    column->top = COLUMN_TOP;
    // The view takes ownership of the column; the member is a plain pointer to it. While it is
    // null, panelFor builds nothing.
    m_column = addElement(std::move(column));

    // Content common to every state: the Veldrin sign under the panel.
    auto* sign = m_column->addElement(std::make_unique<platform::Image>());
    sign->setSource(std::string("QVSignImage"));

    // Builds the panel for whatever state was set before the column existed.
    enter(currentState().empty() ? std::string(LOADING) : currentState());
}

double IncentivesView::skinScale() const {
    auto* look = dynamic_cast<const IncentivesViewSkin*>(skin());
    return look ? look->scale() : 1;
}

// Fills a detached panel for one state; panelFor puts it into the column. It also records the
// fields and labels that other methods use, so it must run once per state: a second run would
// repoint those members and list the message labels twice.
std::unique_ptr<platform::UIComponent> IncentivesView::buildPanel(const std::string& state) {
    auto layout = std::make_unique<platform::VerticalLayout>();
    layout->horizontalAlign = platform::Align::Center;
    layout->gap = 14;
    auto panel = std::make_unique<platform::Group>(std::move(layout));
    // Both helpers append to the panel, so the order of the calls below is the order from top to
    // bottom.
    auto message = [&panel](const std::string& text) {
        auto* label = panel->addElement(std::make_unique<platform::Label>(text));
        label->setStyle("textAlign", std::string("center"));
        label->setStyle("fontSize", 26.0);
        return label;
    };
    auto picture = [&panel](const std::string& name) {
        // A name Assets does not know leaves the picture out, and the rest of the panel is still
        // built.
        if (auto cls = Assets::getImage(name))
            panel->addChild(cls.create());
    };
    if (state == LOADING) {
        picture("PresentImage");
        message("Asking Veldrin about your reward...");
    } else if (state == REWARD_DELAYED) {
        picture("IdleTobbitImage");
        // Kept because the panel is reused: enter rewrites this label when the delay state is
        // shown again with another number of minutes.
        m_delayLabel = message(delayInfo);
    } else if (state == REWARD_UNAVAILABLE) {
        // The guide says why there is nothing to claim, in her speech bubble.
        auto bubble = std::make_unique<platform::Group>();
        bubble->setName("talkBubble");
        bubble->setSize(BUBBLE_WIDTH, BUBBLE_HEIGHT);
        if (auto cls = Assets::getImage("TalkBubbleImage"))
            bubble->addChild(cls.create());
        auto* said = bubble->addElement(std::make_unique<platform::Label>(m_errorMessage));
        said->setStyle("textAlign", std::string("center"));
        said->setStyle("fontSize", 22.0);
        said->horizontalCenter = 0;
        // Centres the text on the box rather than on box and tail together. With a height of 180
        // and a tail of 36 the box is 144 high, its middle at 72; the bubble's middle is at 90, so
        // the text moves up by 18.
        said->verticalCenter = -BUBBLE_TAIL / 2;
        m_messageLabels.push_back(said);
        panel->addElement(std::move(bubble));
        picture("QVGirlImage");
    } else if (state == REWARD_AVAILABLE) {
        picture("GoldPotImage");
        m_userNameField = panel->addElement(std::make_unique<platform::TextInput>());
        m_userNameField->setSize(360, 48);
        m_passwordField = panel->addElement(std::make_unique<platform::TextInput>());
        m_passwordField->setDisplayAsPassword(true);
        m_passwordField->setSize(360, 48);
        m_getItemButton = panel->addElement(std::make_unique<platform::Button>());
        m_getItemButton->setName("getItemButton");
        m_getItemButton->setSkinClass(
            {"IncenvitesGetItemButtonSkin",
             [] { return std::make_unique<incentives::IncenvitesGetItemButtonSkin>(); }});
        m_getItemButton->setSize(incentives::IncenvitesGetItemButtonSkin::WIDTH,
                                 incentives::IncenvitesGetItemButtonSkin::HEIGHT);
        // The click ends in claim, which reads the two fields recorded above.
        m_getItemButton->addEventListener(platform::MouseEvent::CLICK,
                                          [this](platform::Event&) { claim(); });
        m_messageLabels.push_back(message(m_errorMessage));
        std::string url = s_signUpUrl;
        // The callback holds its own copy of the address and no pointer to the view. It does
        // nothing while the opener or the address is unset. The scale set below is 440 / 630,
        // about 0.70, which also brings the 570 height down to about 398.
        auto* preview = panel->addElement(std::make_unique<VeldrinPreview>(rewardInfo, [url] {
            if (s_openUrl && !url.empty())
                s_openUrl(url);
        }));
        // Drawn larger than the portrait reference is wide: shrunk to the column.
        preview->setScale(PREVIEW_WIDTH / VeldrinPreview::WIDTH);
    } else if (state == REWARD_RECEIVED) {
        picture("OpenedPresentImage");
        picture("GoldCoinsImage");
        message("Your reward is on its way to your Veldrin account!");
    }
    return panel;
}

// Returns the state's panel, building it on first request. Before createChildren has made the
// column it returns null and stores nothing, so a later call can still build the panel.
platform::UIComponent* IncentivesView::panelFor(const std::string& state) {
    auto it = m_panels.find(state);
    if (it != m_panels.end())
        return it->second;
    if (!m_column)
        return nullptr;
    // Inserted at index 0, which keeps the sign added by createChildren below the panels.
    auto* panel = m_column->addElementAt(buildPanel(state), 0);
    m_panels[state] = panel;
    return panel;
}

// The one place where a panel becomes visible. It works before the column exists too: the state
// name is then stored and createChildren calls here again.
void IncentivesView::enter(const std::string& state) {
    setCurrentState(state);
    // Needed only for a panel built earlier; a new one reads delayInfo in buildPanel.
    if (state == REWARD_DELAYED && m_delayLabel)
        m_delayLabel->setText(delayInfo);
    // Hidden panels are also taken out of the layout, otherwise they would leave gaps in the
    // column.
    for (auto& [name, panel] : m_panels) {
        panel->setVisible(name == state);
        panel->setIncludeInLayout(name == state);
    }
    // Shown again explicitly because a panel built by this call was not in the map during the loop
    // above. An older panel may have been pushed down by ones built after it, hence the move to
    // index 0.
    if (auto* panel = panelFor(state)) {
        panel->setVisible(true);
        panel->setIncludeInLayout(true);
        // The panel of the state shown is the column's first element.
        if (m_column->contentGroup()->getChildIndex(panel) != 0)
            m_column->contentGroup()->setChildIndex(panel, 0);
    }
}

void IncentivesView::viewActivated() {
    // The pointer form of any_cast gives null when the navigation data is absent or of another
    // type. Then, as with an unreadable install time or no UI context, the delay is not checked
    // and the service is asked directly.
    if (const auto* data = std::any_cast<Data>(&this->data()); data && data->installDate) {
        platform::UIContext* ctx = platform::UIContext::of(this);
        auto installed = millis(*data->installDate);
        if (ctx && installed) {
            double elapsed = static_cast<double>(ctx->scheduler().clock().epochMs()) - *installed;
            if (elapsed < ANDROID_DELAY) {
                // Rounded up so that the message never promises too early a time. Installed 4.5
                // minutes ago, 630000 ms remain, which is 10.5 minutes and reads "11 minutes";
                // with 30 seconds left it reads "1 minute". At exactly 15 minutes the wait is
                // over.
                double minutes = std::ceil((ANDROID_DELAY - elapsed) / (1000.0 * 60.0));
                long n = static_cast<long>(minutes);
                delayInfo = "Please come back after " + std::to_string(n) +
                            (n < 2 ? " minute" : " minutes") + "\nto receive your reward!";
                // The message is stored before this call, since enter and buildPanel read it from
                // delayInfo. Returning here means no request is sent during the delay.
                enter(REWARD_DELAYED);
                return;
            }
        }
    }
    enter(LOADING);
    // Emptied first so that repeated activations do not pile up listeners. Both are added before
    // the request goes out, so an answer arriving during the call is not missed.
    m_clientListeners.clear();
    m_clientListeners.emplace_back(QVIncentives::dispatcher(),
                                   QVIncentivesStatusEvent::INCENTIVES_STATUS,
                                   [this](platform::Event& e) { onStatus(e); });
    m_clientListeners.emplace_back(QVIncentives::dispatcher(),
                                   QVIncentivesResultEvent::INCENTIVES_RESULT,
                                   [this](platform::Event& e) { onResult(e); });
    QVIncentives::getIncentivesStatus();
}

void IncentivesView::onStatus(platform::Event& e) {
    // The cast relies on this handler being registered only for INCENTIVES_STATUS.
    auto& status = static_cast<QVIncentivesStatusEvent&>(e);
    // A failed request and an answer without a reward are shown alike, with a general message.
    if (status.errCode() != QVOperationResultEvent::ERR_NOERR || status.reward().is_null()) {
        setErrorMessage("Please try again later.");
        enter(REWARD_UNAVAILABLE);
        return;
    }
    const auto& reward = status.reward();
    if (reward.is_object() && reward.contains("amount")) {
        const auto& amount = reward["amount"];
        // The amount may come as a number or as text. Zero, an empty text and "0" leave rewardInfo
        // as it was; 500 and "500" both give "500 Gold Coins". Text is taken directly because dump
        // would put quotes around it.
        bool nonZero = amount.is_number()
                           ? amount.get<double>() != 0
                           : amount.is_string() && !amount.get<std::string>().empty() &&
                                 amount.get<std::string>() != "0";
        if (nonZero)
            rewardInfo =
                (amount.is_string() ? amount.get<std::string>() : amount.dump()) + " Gold Coins";
    }
    if (status.status() == QVIncentivesStatusEvent::STATUS_AVAILABLE) {
        // Comes after rewardInfo is set, since the form copies that text into its preview when it
        // is built.
        enter(REWARD_AVAILABLE);
    } else if (status.status() == QVIncentivesStatusEvent::STATUS_TAKEN) {
        setErrorMessage("Already received reward!");
        enter(REWARD_UNAVAILABLE);
    }
}

void IncentivesView::claim() {
    // The fields are null until the claim form has been built, so a call before that does nothing.
    if (!m_userNameField || !m_passwordField)
        return;
    // The checks stop at the first empty field, so with both empty the message asks for the user
    // name.
    if (m_userNameField->text().empty()) {
        setErrorMessage("Enter Username.");
        return;
    }
    if (m_passwordField->text().empty()) {
        setErrorMessage("Enter Password.");
        return;
    }
    userName = m_userNameField->text();
    {
        // The password lives only for the call.
        std::string password = m_passwordField->text();
        QVIncentives::getIncentivesReward(userName, password);
        std::fill(password.begin(), password.end(), '\0');
    }
    setErrorMessage("Getting Reward...");
    if (m_getItemButton)
        m_getItemButton->setEnabled(false);
}

void IncentivesView::onResult(platform::Event& e) {
    auto& result = static_cast<QVIncentivesResultEvent&>(e);
    // Enabled again for either outcome, so that after a refusal the user can correct the entry and
    // claim from the same form.
    if (m_getItemButton)
        m_getItemButton->setEnabled(true);
    if (result.result() == QVIncentivesResultEvent::RESULT_SUCCESS)
        enter(REWARD_RECEIVED);
    else
        setErrorMessage(result.errMessage());
}

void IncentivesView::handleClose() {
    if (navigator())
        navigator()->popView();
}

} // namespace mobile
