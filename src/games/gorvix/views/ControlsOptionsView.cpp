/*
 * Builds and runs a screen that pages between four pad layouts and stores the one picked.
 * createChildren makes the children, commitProperties sizes the decoration, and updateDisplayList
 * places what depends on the view's size or on the swing. The page shown is kept in no field: the
 * arrows, the save button and the end of a swipe work it out afresh from the scroller's position.
 * Moves go through scrollTo, which also brings the pager and the save button into step. Pages
 * count from 0, while the stored controller number counts from 1.
 */
#include "games/gorvix/views/ControlsOptionsView.h"

#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/resources/AssetsBundle.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "games/gorvix/views/ScreenContext.h"
#include "mobile/components/Pager.h"
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/events/StageEvent.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Texture.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/UIContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gorvix {

using namespace platform;

namespace {
constexpr const char* CROSS_PAD = "Controller1";
constexpr const char* HALF_PAD_H = "SemicontrolH";
constexpr const char* HALF_PAD_V = "SemicontrolV";
constexpr const char* DOG_NO_TAIL = "DogNoTail";
constexpr const char* DOG_TAIL_ATLAS = "atlases/ui/dog_tail";
constexpr const char* IRON_BALL_ATLAS = "atlases/iron_ball/idle";
/// Design units: the pads' distance from the page's edges, the buttons' from the screen's.
constexpr double PAD_MARGIN = 20;
constexpr double EDGE_MARGIN = 10;
constexpr double SAVE_SCALE = 0.7;
constexpr double DOG_TOP = 60;
// Travel either way from DOG_TOP: as the swing goes from -1 to 1, the dog's top moves between 52
// and 68 design units.
constexpr double DOG_SWING = 8;

/// Where each layout puts its pads: (picture, on the left?) pairs.
struct PadPlace {
    const char* picture;
    bool left;
};
// Takes a layout number counted from 1. For 0 the unsigned subtraction wraps to a huge index, so
// at() throws std::out_of_range, as it does above 4. The table is static, so the returned
// reference stays valid.
const std::vector<PadPlace>& padsOfLayout(unsigned layout) {
    static const std::vector<std::vector<PadPlace>> layouts = {
        {{CROSS_PAD, false}},
        {{CROSS_PAD, true}},
        {{HALF_PAD_H, true}, {HALF_PAD_V, false}},
        {{HALF_PAD_H, false}, {HALF_PAD_V, true}},
    };
    return layouts.at(layout - 1);
}
} // namespace

ControlsOptionsView::ControlsOptionsView() {
    setTitle(TITLE);
    setOverlayControls(true);
}

ControlsOptionsView::~ControlsOptionsView() = default;

void ControlsOptionsView::inject(Injector& injector) {
    m_gameData = &injector.get<IGameData>();
    // The scaler is optional: while it is null, ratio() falls back on the context's design ratio.
    m_scaler = injector.find<mobile::IScaler>();
    // Knowing the scaler can change ratio(), so the decoration has to be sized again.
    invalidateProperties();
    m_appActivate = ScopedListener(injector.dispatcher(), mobile::StageEvent::APPLICATION_ACTIVATE,
                                   [](Event&) { mobile::QVEvents::view(VIEW_NAME); });
}

double ControlsOptionsView::ratio() const {
    if (m_scaler)
        return m_scaler->ratioMin();
    return ScreenContext::designRatio(context());
}

// With a bundle scale difference of 2, m_myScale is 0.5; at a ratio of 1.5 a 300-pixel picture
// then takes 300 x 0.75 = 225 units.
double ControlsOptionsView::pictureScale() const {
    return m_myScale * ratio();
}

// With no swing the sheet sits exactly on the body's corner. At offset 1 and one unit per pixel it
// turns 0.3 radians, about 17.2 degrees, and its origin moves about 82.1 right and 55.6 up, which
// leaves the root at (225, 243.75) from that corner. The trigonometry works in radians; the result
// is in degrees.
ControlsOptionsView::TailPlacement
ControlsOptionsView::tailPlacement(double bodyX, double bodyY, double pictureScale, double offset) {
    const double turn = offset * TAIL_SCALE;
    const double cs = std::cos(turn), sn = std::sin(turn);
    const double rootX = TAIL_ROOT_X * pictureScale, rootY = TAIL_ROOT_Y * pictureScale;
    // The sheet turns about its own origin: shift it so the turned root lands on the body's.
    return {bodyX + rootX - (cs * rootX - sn * rootY), bodyY + rootY - (sn * rootX + cs * rootY),
            turn * 180 / std::numbers::pi};
}

// Children are added back to front, so moving a block here also changes what covers what.
void ControlsOptionsView::createChildren() {
    View::createChildren();
    UIContext* ctx = context();
    const double r = ratio();
    // Set before the page loop, which sizes the pads by m_myScale. Without a context the scale
    // keeps its initial 1.
    if (ctx)
        setProperty(m_myScale, DEF_SCALE / AssetsBundle::of(ctx).scaleDifference(),
                    MY_SCALE_CHANGE);

    auto back = std::make_unique<Image>();
    back->setName("controlsBack");
    back->setScaleMode(Image::ScaleMode::Zoom);
    back->setSource(std::string("ControlsOptionsBack"));
    back->setPercentWidth(100);
    back->setPercentHeight(100);
    m_controlsBack = addElement(std::move(back));

    auto scroller = std::make_unique<Scroller>();
    scroller->setName("theScroller");
    scroller->setPercentWidth(100);
    scroller->setPercentHeight(100);
    auto strip = std::make_unique<HGroup>();
    // The pages touch, so one scrolled fully into view shows no gap at its edge.
    strip->horizontalLayout().gap = 0;
    // Counts from 1 as the stored setting does, so layout 1 becomes page 0 of m_controllers.
    for (unsigned layout = 1; layout <= PAGES; ++layout) {
        auto page = std::make_unique<Group>();
        page->setName("page" + std::to_string(layout));
        for (const PadPlace& pad : padsOfLayout(layout)) {
            auto image = std::make_unique<Image>();
            image->setName(pad.picture);
            image->setScaleMode(Image::ScaleMode::Stretch);
            image->setSource(std::string(pad.picture));
            // The pad art is authored at the bundle's scale difference: drawn at myScale.
            if (ctx)
                if (auto texture = ctx->picture(pad.picture).texture)
                    image->setSize(texture->width() * m_myScale * CONTROLLER_SCALE * r,
                                   texture->height() * m_myScale * CONTROLLER_SCALE * r);
            (pad.left ? image->left : image->right) = PAD_MARGIN * r;
            image->bottom = PAD_MARGIN * r;
            page->addElement(std::move(image));
        }
        // The strip takes ownership; m_controllers only points at the pages, in page order.
        m_controllers.push_back(strip->addElement(std::move(page)));
    }
    m_theScroller = addElement(std::move(scroller));
    m_theScroller->setViewport(std::move(strip));
    m_theScroller->addEventListener(Scroller::TOUCH_INTERACTION_END, [this](Event&) {
        // The page shown most comes fully into view.
        scrollTo(selected());
    });

    // Decoration: the dog, its tail beneath the tailless picture so the root hides under the
    // rump, and an iron ball idling beside it.
    auto idler = [&](const char* name, const char* atlas) -> mobile::AnimatedSpriteSheet* {
        if (!ctx || !ctx->textures())
            return nullptr;
        // A failed load costs just this decoration: the sheet is added last, so an exception
        // leaves nothing half made among the children, and the null result is tested for wherever
        // the sheets are used.
        try {
            auto sheet = std::make_unique<mobile::AnimatedSpriteSheet>();
            sheet->setName(name);
            sheet->setData(mobile::SpriteSheetData::load(*ctx->textures(), atlas));
            sheet->setMouseEnabled(false);
            sheet->setAutoPlay(true);
            return addElement(std::move(sheet));
        } catch (const std::exception& e) {
            Log::warning(std::string("the chooser's decoration: ") + e.what());
            return nullptr;
        }
    };
    m_theDog = idler("theDog", DOG_TAIL_ATLAS);
    auto body = std::make_unique<Image>();
    body->setName(DOG_NO_TAIL);
    body->setScaleMode(Image::ScaleMode::Stretch);
    body->setSource(std::string(DOG_NO_TAIL));
    body->setMouseEnabled(false);
    m_dogNoTail = addElement(std::move(body));
    m_ironBall = idler("ironBall", IRON_BALL_ATLAS);

    m_theLeft = addElement(
        ScreenButtonStyles::makeButton(ScreenButtonStyles::ARROW_PREVIOUS, BUTTON_SCALE * r));
    m_theLeft->setName("theLeft");
    m_theLeft->left = EDGE_MARGIN * r;
    m_theLeft->verticalCenter = 0;
    m_theLeft->addEventListener(MouseEvent::CLICK, [this](Event&) { onLeft(); });
    m_theRight = addElement(
        ScreenButtonStyles::makeButton(ScreenButtonStyles::ARROW_NEXT, BUTTON_SCALE * r));
    m_theRight->setName("theRight");
    m_theRight->right = EDGE_MARGIN * r;
    m_theRight->verticalCenter = 0;
    m_theRight->addEventListener(MouseEvent::CLICK, [this](Event&) { onRight(); });

    m_theSave = addElement(ScreenButtonStyles::makeButton(ScreenButtonStyles::SAVE_SETTINGS,
                                                          BUTTON_SCALE * SAVE_SCALE * r));
    m_theSave->setName("theSave");
    m_theSave->horizontalCenter = 0;
    m_theSave->bottom = EDGE_MARGIN * r;
    m_theSave->addEventListener(MouseEvent::CLICK, [this](Event&) { onSave(); });

    auto pager = std::make_unique<mobile::Pager>();
    pager->setName("thePager");
    pager->setNumPages(PAGES);
    pager->setScale(r);
    m_thePager = addElement(std::move(pager));
}

void ControlsOptionsView::commitProperties() {
    View::commitProperties();
    // Here rather than in the layout: a sheet re-measures a new drawing scale only when it
    // learns of it before the measuring pass. The scaler may come after the children.
    const double scale = pictureScale();
    // Either sheet is null when its atlas could not be loaded.
    for (mobile::AnimatedSpriteSheet* sheet : {m_theDog, m_ironBall})
        if (sheet) {
            sheet->setScaleX(scale);
            sheet->setScaleY(scale);
        }
    // The body gets the same scale as the sheets; the tail's root meets the rump only while the
    // two agree.
    if (UIContext* ctx = context(); ctx && m_dogNoTail)
        if (auto texture = ctx->picture(DOG_NO_TAIL).texture)
            m_dogNoTail->setSize(texture->width() * scale, texture->height() * scale);
}

void ControlsOptionsView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    const double r = ratio();
    // Each page is as large as the whole view, so one page at a time fills it.
    for (UIComponent* page : m_controllers)
        page->setSize(width, height);
    // The body is placed first because the tail and the ball take their positions from it.
    if (m_dogNoTail) {
        m_dogNoTail->setX(std::round((width - m_dogNoTail->width()) / 2));
        m_dogNoTail->setY(std::round(DOG_TOP * r + m_currentOffset * DOG_SWING * r));
        if (m_theDog) {
            TailPlacement tail = tailPlacement(m_dogNoTail->x(), m_dogNoTail->y(),
                                               m_theDog->scaleX(), m_currentOffset);
            m_theDog->setX(tail.x);
            m_theDog->setY(tail.y);
            m_theDog->setRotation(tail.rotation);
        }
        if (m_ironBall) {
            // The ball rolls to and fro beside the dog, against its swing.
            m_ironBall->setX(std::round(m_dogNoTail->x() + m_dogNoTail->width() +
                                        (1 - m_currentOffset) * DOG_SWING * r));
            m_ironBall->setY(
                std::round(m_dogNoTail->y() + m_dogNoTail->height() - m_ironBall->height()));
        }
    }
    if (m_thePager && m_theSave) {
        // Centring needs the drawn width: a pager 100 wide at scale 1.5 takes 150, so in a view
        // 800 wide it starts at 325.
        double pw = m_thePager->width() * m_thePager->DisplayObject::scaleX();
        m_thePager->setX(std::round((width - pw) / 2));
        m_thePager->setY(std::round(m_theSave->y() - PAGER_SIZE * r));
    }
}

unsigned ControlsOptionsView::selectedPage(const std::vector<double>& visibleWidths) {
    unsigned best = 0;
    double widest = 0;
    // The strict comparison keeps the earlier page on a tie: {400, 400, 0, 0} gives 0, and {0,
    // 500, 300, 0} gives 1.
    for (unsigned i = 0; i < visibleWidths.size(); ++i)
        if (visibleWidths[i] > widest) {
            widest = visibleWidths[i];
            best = i;
        }
    return best;
}

std::vector<double> ControlsOptionsView::visibleWidths() const {
    std::vector<double> out;
    if (!m_theScroller)
        return out;
    double view = m_theScroller->width();
    double hsp = m_theScroller->horizontalScrollPosition();
    for (UIComponent* page : m_controllers) {
        double left = page->x() - hsp, right = left + page->width();
        // Clips the page's span to the viewport. With a view of 800 scrolled to 1100, page 1 spans
        // -300 to 500 and shows 500, page 2 shows 300, and page 0 would come out negative but for
        // the outer max.
        out.push_back(std::max(0.0, std::min(right, view) - std::max(left, 0.0)));
    }
    return out;
}

void ControlsOptionsView::scrollTo(unsigned page) {
    if (m_theScroller && page < m_controllers.size()) {
        // A throw still running would carry the strip on past the position set next.
        m_theScroller->stopThrow();
        m_theScroller->setHorizontalScrollPosition(m_controllers[page]->x());
    }
    followUp(page);
}

// Takes the page from the caller instead of asking selected(), so it does not depend on the
// scroller.
void ControlsOptionsView::followUp(unsigned page) {
    if (m_thePager)
        m_thePager->setValue(std::int32_t(page));
    if (m_theSave) {
        if (page == m_storedIndex)
            m_theSave->setColorMatrixFilter(GREY_FILTER);
        else
            m_theSave->setColorMatrixFilter(std::nullopt);
    }
}

void ControlsOptionsView::takeStoredChoice() {
    // The stored choice is applied once; a later call must not pull the user back from the page
    // they browsed to.
    if (m_choiceTaken)
        return;
    m_choiceTaken = true;
    std::uint32_t controller = m_gameData ? m_gameData->controller() : 1;
    // Controllers 0 and 1 both give page 0, 3 gives page 2, and 9 is held to page 3. Without the
    // test for 0 the subtraction would wrap and pick the last page.
    m_storedIndex = std::min<unsigned>(PAGES - 1, controller > 0 ? controller - 1 : 0);
    // Needs m_storedIndex already set, since followUp compares the page with it to grey the save
    // button.
    scrollTo(m_storedIndex);
}

void ControlsOptionsView::onLeft() {
    // PAGES is added first so the unsigned sum stays above zero: from page 0, (0 + 4 - 1) % 4 = 3.
    scrollTo((selected() + PAGES - 1) % PAGES);
}

void ControlsOptionsView::onRight() {
    // From page 3, 4 % 4 leads back to page 0.
    scrollTo((selected() + 1) % PAGES);
}

void ControlsOptionsView::onSave() {
    // Read once, so the stored number and m_storedIndex describe the same page: page 2 is saved as
    // controller 3.
    unsigned page = selected();
    if (m_gameData)
        m_gameData->setController(page + 1);
    m_storedIndex = page;
    if (m_theSave)
        m_theSave->setColorMatrixFilter(GREY_FILTER);
}

void ControlsOptionsView::onFrame() {
    UIContext* ctx = context();
    if (!ctx)
        return;
    std::int64_t now = ctx->scheduler().now();
    // The first frame only notes the time, so the swing starts from 0 without a jump.
    if (!m_offsetStart) {
        m_offsetStart = now;
        return;
    }
    // One full swing takes 2000 ms: 1 at 500 ms, back to 0 at 1000, -1 at 1500. It follows the
    // clock, not a count of frames, so a slow display does not slow it down.
    if (setProperty(m_currentOffset,
                    std::sin(std::numbers::pi * double(now - *m_offsetStart) / 1000),
                    CURRENT_OFFSET_CHANGE))
        invalidateDisplayList();
}

} // namespace gorvix
