/*
 * Shows a scrolling picture of chapter signs and opens a chapter when its sign is pressed and
 * released. viewCreated() builds the picture and sets each sign's look, viewAdded() notes a
 * chapter to show, and viewActivated() connects the mouse listeners and does the pending scroll.
 * onPress() and onRelease() share m_lastTouched, which holds the pressed sign until the next
 * release. Sign names carry the chapter number, and signIndex() is the one place that decodes
 * them.
 */
#include "games/gorvix/views/ChapterSelectView.h"

#include "games/gorvix/ads/AdAlignments.h"
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/components/TotalScoreDisplay.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/ScreenContext.h"
#include "games/gorvix/views/ScreenResources.h"
#include "games/gorvix/views/ViewData.h"
#include "games/gorvix/views/skins/ChapterSelectSkin.h"
#include "mobile/components/Scroller.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>

namespace gorvix {

ChapterSelectView::ChapterSelectView() {
    setTitle(TITLE);
    setOverlayControls(true);
    setSkinClass({"ChapterSelectSkin", [] { return std::make_unique<ChapterSelectSkin>(); }});
}

ChapterSelectView::~ChapterSelectView() = default;

void ChapterSelectView::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
    m_gameData = &injector.get<IGameData>();
    m_dispatcher = &injector.dispatcher();
}

// Accepts the prefix followed by one to four digits: "c_12" gives 11, while "c_0", "c_x" and
// "c_12345" give none. The length limit also keeps std::stoi from overflowing.
std::optional<std::uint32_t> ChapterSelectView::signIndex(const std::string& name) {
    if (name.rfind(SIGN_PREFIX, 0) != 0)
        return std::nullopt;
    const std::string number = name.substr(name.find('_') + 1);
    if (number.empty() || number.size() > 4 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(number);
    if (n < 1)
        return std::nullopt;
    return std::uint32_t(n - 1);
}

std::string ChapterSelectView::pressedLabel(const std::string& current, bool down) {
    const auto cut = current.rfind('_');
    // Keeps everything up to the last underscore, so "locked_up" becomes "locked_down" and the
    // locked or unlocked part survives. A label without an underscore becomes plain "down" or
    // "up".
    const std::string stem = cut == std::string::npos ? std::string() : current.substr(0, cut + 1);
    return stem + (down ? "down" : "up");
}

double ChapterSelectView::centredScroll(double top, double height, double viewport,
                                        double content) {
    // For a band at 900, 200 tall, in a viewport of 800 over content of 2000, this is 900 + 100 -
    // 400 = 600. A band at 1800 gives 1500, which is held at 1200, the end of the range.
    const double centred = top + height / 2 - viewport / 2;
    // Within the scroll range, and never above the top when the picture is shorter than the
    // screen.
    return std::max(0.0, std::min(centred, content - viewport));
}

void ChapterSelectView::createChildren() {
    View::createChildren();
    m_scrollBack = addElement(std::make_unique<platform::Image>());
    m_scrollBack->setName("scrollBack");
    m_scrollBack->setSource(std::string("ChapterSelectBackground"));
    m_scrollBack->setScaleMode(platform::Image::ScaleMode::Stretch);
    m_container = addElement(std::make_unique<platform::Group>());
    m_container->setName("container");
    auto badge = std::make_unique<TotalScoreDisplay>();
    badge->setName("totalScore");
    // The raw pointer is taken before ownership moves into the action content; viewCreated() uses
    // it to set the value.
    m_totalScoreDisplay = badge.get();
    Content action;
    action.push_back(std::move(badge));
    setActionContent(std::move(action));
}

bool ChapterSelectView::chapterUnlocked(std::uint32_t index) const {
    // Without game data, or with an index past the last chapter, the chapter counts as locked, so
    // the range check must precede chapter().
    return m_gameData && index < m_gameData->numChapters() && m_gameData->chapter(index).unlocked();
}

platform::MovieClip* ChapterSelectView::sign(std::uint32_t index) const {
    if (!m_signs)
        return nullptr;
    for (int i = 0; i < m_signs->numChildren(); ++i) {
        auto* s = dynamic_cast<platform::MovieClip*>(m_signs->getChildAt(i));
        // Compares decoded indices, not child positions, so the signs may stand in any order in
        // the picture. A name that is no sign yields none, which never equals an index.
        if (s && signIndex(s->name()) == index)
            return s;
    }
    return nullptr;
}

void ChapterSelectView::viewCreated() {
    platform::UIContext* ctx = context();
    if (ctx && ctx->textures()) {
        m_clips = std::make_unique<platform::ClipLibrary>(ctx->scheduler(), *ctx->textures());
        if (auto clip = m_clips->create(PICTURE_CLIP)) {
            // Stays valid after the clip is moved into its wrapper below, because the move hands
            // over ownership without moving the object.
            m_picture = clip.get();
            if (auto* holder = dynamic_cast<platform::MovieClip*>(
                    m_picture->numChildren() > 0 ? m_picture->getChildAt(0) : nullptr))
                m_signs = holder->clipNamed(SIGNS);
            // The picture is scaled by the horizontal ratio on both axes, keeping its proportions;
            // without a scaler it stays at 1.
            const double scale = m_scaler ? m_scaler->ratioX() : 1;
            m_picture->setScale(scale);
            auto* wrapper =
                m_container->addElement(std::make_unique<platform::ClipWrapper>(std::move(clip)));
            const double width = m_picture->declaredWidth * scale;
            const double height = m_picture->declaredHeight * scale;
            // The backdrop takes the scaled picture's size, so both cover the same area and scroll
            // together.
            m_scrollBack->setSize(width, height);
            // The content is as tall as the picture, so that it scrolls in the skin's viewport.
            contentGroup()->setPercentHeight(std::nullopt);
            // The scroll range follows from this height: a picture declared 2000 tall at scale 0.5
            // gives content 1000 tall.
            contentGroup()->setExplicitHeight(height);
            (void)wrapper;
        }
    }
    if (!m_signs)
        platform::Log::warning("chapter select: the chapter picture has no signs");
    else
        for (int i = 0; i < m_signs->numChildren(); ++i) {
            auto* s = dynamic_cast<platform::MovieClip*>(m_signs->getChildAt(i));
            auto index = s ? signIndex(s->name()) : std::nullopt;
            if (!index)
                continue;
            // These labels set the stem that pressedLabel() later keeps, so the locked or unlocked
            // look chosen here lasts through presses.
            s->gotoAndStop(chapterUnlocked(*index) ? "unlocked_up" : "locked_up");
            // Makes the sign itself the event target instead of a clip inside it; onPress() and
            // onRelease() read the target's name.
            s->setMouseChildren(false);
        }
    if (m_gameData)
        m_totalScore = m_gameData->readTotalCompasses();
    m_totalScoreDisplay->setValue({m_totalScore[0], m_totalScore[1]});
}

void ChapterSelectView::viewAdded(const std::any&) {
    if (!navigator())
        return;
    // The command is taken from the navigator, not from the argument. Without an index it asks for
    // chapter 0.
    const auto* returned = viewDataAs<ViewCommand>(navigator()->poppedViewReturnedObject());
    if (returned && returned->command == ViewCommand::SHOW_CHAPTER)
        m_showChapter = int(returned->index().value_or(0));
}

void ChapterSelectView::viewActivated() {
    mobile::QVEvents::view(VIEW_NAME);
    AdsHandler::showAdMobAd(AdAlignments::AD_ALIGN_CENTER, AdAlignments::AD_ALIGN_TOP, true);
    // The listeners were kept when the application went to the background, so the set-up below is
    // skipped.
    if (GorvixGlobals::restoredFromBackground())
        return;
    if (m_signs) {
        m_pressListener = platform::ScopedListener(*m_signs, platform::MouseEvent::MOUSE_DOWN,
                                                   [this](platform::Event& e) { onPress(e); });
        m_releaseListener = platform::ScopedListener(*m_signs, platform::MouseEvent::MOUSE_UP,
                                                     [this](platform::Event& e) { onRelease(e); });
    }
    // Hears releases that end outside the signs, so a sign does not stay pressed when the finger
    // slides off it. If both listeners hear one release, the second call finds m_lastTouched
    // already null and does nothing.
    if (skin())
        m_skinReleaseListener = platform::ScopedListener(
            *skin(), platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) { onRelease(e); });
    // 0 stands for no pending request, so chapter index 0 also leaves the scroll position as it
    // is.
    if (m_showChapter != 0) {
        // Layout must be up to date first, because scrollToChapter() reads the content's height
        // and the sign's bounds.
        validateNow();
        scrollToChapter(std::uint32_t(m_showChapter));
        // Cleared so that a later activation does not scroll again.
        m_showChapter = 0;
    }
}

void ChapterSelectView::viewDeactivated() {
    AdsHandler::hideAdMobAd();
    // Going to the background keeps them, so that the return needs no new set-up.
    if (GorvixGlobals::applicationActive) {
        m_pressListener.reset();
        m_releaseListener.reset();
    }
}

void ChapterSelectView::onPress(platform::Event& e) {
    auto* target = dynamic_cast<platform::MovieClip*>(e.target());
    if (!target || target->name().rfind(SIGN_PREFIX, 0) != 0)
        return;
    auto index = signIndex(target->name());
    m_lastTouched = target;
    // A name with the prefix but no valid number counts as locked: it still gets the "locked"
    // sound and the pressed look.
    const bool unlocked = index && chapterUnlocked(*index);
    dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::CLICK_SOUND,
                                     std::string(unlocked ? "click" : "locked"), true));
    const std::string label = pressedLabel(target->currentLabel(), true);
    // A sign lacking the wanted label keeps its present frame.
    if (target->frameOfLabel(label) > 0)
        target->gotoAndStop(label);
}

void ChapterSelectView::onRelease(platform::Event& e) {
    auto* target = dynamic_cast<platform::MovieClip*>(e.target());
    // A chapter opens only if the finger goes up on the sign it went down on; sliding to another
    // sign opens neither.
    if (m_lastTouched && target == m_lastTouched) {
        auto index = signIndex(target->name());
        if (index && chapterUnlocked(*index) && m_gameData && navigator()) {
            mobile::QVEvents::click("Select Chapter", {{"level", *index + 1}});
            ScreenContext::push(*this, LevelSelectView::NAME,
                                LevelSelectData{&m_gameData->chapter(*index), *index});
        }
    }
    // Runs for a release anywhere, whether or not a chapter opened, so the pressed sign gets its
    // "up" look back and is forgotten.
    if (m_lastTouched) {
        const std::string label = pressedLabel(m_lastTouched->currentLabel(), false);
        if (m_lastTouched->frameOfLabel(label) > 0)
            m_lastTouched->gotoAndStop(label);
        m_lastTouched = nullptr;
    }
}

bool ChapterSelectView::scrollToChapter(std::uint32_t index) {
    platform::MovieClip* target = sign(index);
    auto* chapterSkin = dynamic_cast<ChapterSelectSkin*>(skin());
    if (!target || !chapterSkin)
        return false;
    auto* scroller = dynamic_cast<mobile::Scroller*>(chapterSkin->part("scroller"));
    // The content group doubles as viewport and content: its height is the visible part, its
    // contentHeight the full extent.
    auto* content = dynamic_cast<platform::Group*>(chapterSkin->part("contentGroup"));
    if (!scroller || !content)
        return false;
    // Bounds are taken in the content's own coordinates, the same ones the scroll position uses,
    // so the picture's scale is already included.
    const platform::Rect r = target->getBounds(content);
    content->setVerticalScrollPosition(
        centredScroll(r.y, r.height, content->height(), content->contentHeight()));
    return true;
}

} // namespace gorvix
