/*
 * Plays picture tutorials listed in a JSON table, as a small state machine run once per frame.
 * createChildren reads the table, builds the two picture slots and the buttons, and picks the mode
 * from the view's data. startTutorial loads the first picture, onSlotLoaded starts the clocks when
 * it is ready, and step then fades, holds and swaps. An empty m_holdStart means nothing is
 * running, a set m_fadeStart means a fade is under way, and m_nextReady says the back slot may be
 * shown.
 */
#include "games/gorvix/views/HowToPlayView.h"

#include "games/gorvix/resources/AssetsBundle.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <fstream>

namespace gorvix {

using namespace platform;

HowToPlayView::HowToPlayView() {
    setTitle(TITLE);
    setOverlayControls(true);
}

HowToPlayView::~HowToPlayView() = default;

// Without a context the clock reads 0.
std::int64_t HowToPlayView::now() const {
    UIContext* ctx = context();
    return ctx ? ctx->scheduler().now() : 0;
}

void HowToPlayView::createChildren() {
    View::createChildren();
    // A table given through setTutorials is not null and is kept; otherwise it is read from the
    // texture cache's root folder.
    if (m_tutorials.is_null()) {
        UIContext* ctx = context();
        if (ctx && ctx->textures()) {
            std::ifstream in(ctx->textures()->root() / TUTORIALS_FILE);
            m_tutorials = platform::JsonInput::parse(in);
        }
        // Anything but an object becomes an empty one, because value() below throws on other JSON
        // types. The screen then simply has no tutorials.
        if (!m_tutorials.is_object()) {
            Log::warning("no tutorials table");
            m_tutorials = nlohmann::json::object();
        }
    }

    auto tutorial = std::make_unique<Group>();
    tutorial->setName("tutorial");
    tutorial->setPercentWidth(100);
    tutorial->setPercentHeight(100);
    m_tutorial = addElement(std::move(tutorial));
    // The back slot is added first, so the front one lies above it. Each listener captures the
    // image itself, not the member, because m_front and m_back later trade images. Both start
    // transparent until a fade or swap shows them.
    for (Image** slot : {&m_back, &m_front}) {
        auto image = std::make_unique<Image>();
        image->setPercentWidth(100);
        image->setPercentHeight(100);
        image->setAlpha(0);
        Image* raw = m_tutorial->addElement(std::move(image));
        raw->addEventListener(Image::READY, [this, raw](Event&) { onSlotLoaded(raw); });
        *slot = raw;
    }
    m_back->setName("slot1");
    m_front->setName("slot2");

    auto side = std::make_unique<Group>();
    side->setName("sideButtons");
    side->setPercentWidth(100);
    side->setPercentHeight(100);
    m_sideButtons = addElement(std::move(side));
    auto arrow = [this](const char* style, bool leftSide) {
        auto b = ScreenButtonStyles::makeButton(style);
        b->verticalCenter = 0;
        (leftSide ? b->left : b->right) = BUTTON_MARGIN;
        return m_sideButtons->addElement(std::move(b));
    };
    m_left = arrow(ScreenButtonStyles::ARROW_PREVIOUS, true);
    m_left->setName("left");
    m_left->addEventListener(MouseEvent::CLICK, [this](Event&) { onLeft(); });
    m_right = arrow(ScreenButtonStyles::ARROW_NEXT, false);
    m_right->setName("right");
    m_right->addEventListener(MouseEvent::CLICK, [this](Event&) { onRight(); });

    auto close = ScreenButtonStyles::makeButton(ScreenButtonStyles::CLOSE);
    close->setName("theClose");
    close->right = BUTTON_MARGIN;
    close->top = BUTTON_MARGIN;
    m_theClose = addElement(std::move(close));
    m_theClose->addEventListener(MouseEvent::CLICK, [this](Event& e) { onClose(e); });

    // Data of any type selects the one-shot mode, but only a std::string picks a tutorial. An
    // unknown name leaves index 0, and if a name is listed twice the last match wins.
    m_oneShot = data().has_value();
    setActionBarVisible(!m_oneShot);
    m_theClose->setVisible(m_oneShot);
    m_theClose->setIncludeInLayout(m_oneShot);
    m_sideButtons->setVisible(!m_oneShot);
    m_sideButtons->setIncludeInLayout(!m_oneShot);
    m_tutorialIndex = 0;
    if (const auto* name = std::any_cast<std::string>(&data())) {
        const auto& list = m_tutorials.value("list", nlohmann::json::array());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].is_string() && list[i].get<std::string>() == *name)
                m_tutorialIndex = unsigned(i);
    }
}

std::size_t HowToPlayView::tutorialCount() const {
    auto it = m_tutorials.find("list");
    return it != m_tutorials.end() && it->is_array() ? it->size() : 0;
}

// Returns the current tutorial's picture paths, or nothing when the index, the name or its entry
// is unusable. The range check must come first: it also proves that "list" exists, which the const
// operator[] requires. Entries that are not strings are dropped, so m_pictureIndex counts only
// usable pictures.
std::vector<std::string> HowToPlayView::pictures() const {
    std::vector<std::string> out;
    if (m_tutorialIndex >= tutorialCount())
        return out;
    const auto& name = m_tutorials["list"][m_tutorialIndex];
    if (!name.is_string())
        return out;
    auto it = m_tutorials.find(name.get<std::string>());
    if (it == m_tutorials.end() || !it->is_array())
        return out;
    for (const auto& file : *it)
        if (file.is_string())
            out.push_back(PICTURE_FOLDER + file.get<std::string>());
    return out;
}

void HowToPlayView::loadSlot(Image& slot, const std::string& path) {
    slot.setSource(AssetsBundle::packagedPath(path));
}

// Stops only the frame calls; the clocks and the picture index are kept for a return from the
// background.
void HowToPlayView::viewDeactivated() {
    m_frame.reset();
}

void HowToPlayView::viewActivated() {
    mobile::QVEvents::view(VIEW_NAME);
    if (UIContext* ctx = context())
        m_frame = ScopedListener(ctx->scheduler().ticker(), Event::ENTER_FRAME,
                                 [this](Event&) { step(); });
    // Any activation other than a return from the background starts the current tutorial from its
    // first picture.
    if (!GorvixGlobals::restoredFromBackground())
        startTutorial();
}

// Clearing m_holdStart keeps step idle until the first picture reports ready, so loading time does
// not count as showing time. With no pictures nothing is loaded and the screen stays idle.
void HowToPlayView::startTutorial() {
    m_fadeStart.reset();
    m_holdStart.reset();
    m_nextReady = false;
    m_pictureIndex = 0;
    auto files = pictures();
    if (!files.empty())
        loadSlot(*m_front, files[0]);
}

// The front slot starts the clocks only for the first picture; later pictures load in the back
// slot and just become available for the swap.
void HowToPlayView::onSlotLoaded(Image* slot) {
    if (slot == m_front && m_pictureIndex == 0) {
        m_fadeStart = m_holdStart = now();
    } else if (slot == m_back) {
        m_nextReady = true;
    }
}

// The slot with the next picture goes on top, transparent, while the old one stays opaque beneath
// it, so the fade blends between pictures instead of through the background.
void HowToPlayView::swapSlots() {
    std::swap(m_front, m_back);
    m_tutorial->setChildIndex(m_front, m_tutorial->numChildren() - 1);
    m_front->setAlpha(0);
    m_back->setAlpha(1);
}

void HowToPlayView::step() {
    if (!m_holdStart)
        return;
    std::int64_t t = 0;
    const std::size_t count = pictures().size();
    // Adding 1 to the index, rather than subtracting from the count, keeps an empty list from
    // wrapping around.
    const bool last = m_pictureIndex + 1 >= count;
    if (m_fadeStart) {
        t = now() - *m_fadeStart;
        if (t < ALPHA_TIME) {
            // Linear fade: 250 ms into the 500 ms gives an alpha of 0.5.
            m_front->setAlpha(double(t) / ALPHA_TIME);
            return;
        }
        m_fadeStart.reset();
        m_front->setAlpha(1);
        if (!last) {
            // Cleared before the load, so that a ready event sent during loadSlot is not lost.
            m_nextReady = false;
            loadSlot(*m_back, pictures()[m_pictureIndex + 1]);
        }
        return;
    }
    t = now() - *m_holdStart;
    // The hold is measured from the start of the fade. The first picture gets 700 + 2300 = 3000
    // ms, 2500 of them at full alpha; later ones get 700 ms, 200 at full alpha. If the next
    // picture is not ready by then, the current one stays until it is.
    std::int64_t limit = FRAME_CHANGE_TIME + (m_pictureIndex == 0 ? FIRST_FRAME_ADD_TIME : 0);
    if (t > limit && !last && m_nextReady) {
        m_fadeStart = m_holdStart = now();
        swapSlots();
        ++m_pictureIndex;
        return;
    }
    if (!last)
        return;
    if (m_oneShot) {
        if (t > TUTORIAL_FINISH_TIME) {
            // The clocks are cleared before the pop, so a further frame cannot pop a second
            // screen.
            m_fadeStart.reset();
            m_holdStart.reset();
            if (navigator())
                navigator()->popView();
        }
    } else if (t > TUTORIAL_LOOP_TIME) {
        // Swapping first leaves the last picture visible behind while the first one loads into the
        // now transparent front slot.
        swapSlots();
        startTutorial();
    }
}

void HowToPlayView::onLeft() {
    std::size_t n = tutorialCount();
    if (n == 0)
        return;
    // Adding n before subtracting avoids unsigned wraparound: with 3 tutorials, index 0 goes to (0
    // + 3 - 1) % 3 = 2. The check above also prevents a modulo by zero.
    m_tutorialIndex = unsigned((m_tutorialIndex + n - 1) % n);
    startTutorial();
}

void HowToPlayView::onRight() {
    std::size_t n = tutorialCount();
    if (n == 0)
        return;
    // Wraps at the end: with 3 tutorials, index 2 goes to 0.
    m_tutorialIndex = unsigned((m_tutorialIndex + 1) % n);
    startTutorial();
}

// Clears the clocks before popping, so step cannot run its own timed pop as well. The click is
// stopped here and does not reach the parents.
void HowToPlayView::onClose(Event& e) {
    m_fadeStart.reset();
    m_holdStart.reset();
    if (navigator())
        navigator()->popView();
    e.stopPropagation();
}

} // namespace gorvix
