/*
 * Shows one chapter's levels as a strip of equally wide pages and opens the tapped one, with a
 * full-screen ad possibly in between. Creation turns the chapter's groups into pages and works out
 * the sizes, activation scrolls to a level named by the returning screen, and a tap stores the
 * choice that startLevel() later reads. m_adPending ties the ad to that choice: it is set before
 * the ad is requested, blocks further taps, and must be cleared before the ad is dropped so that a
 * late callback starts nothing.
 */
#include "games/gorvix/views/LevelSelectView.h"

#include "games/gorvix/ads/AdAlignments.h"
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/components/TotalScoreDisplay.h"
#include "games/gorvix/components/buttons/AdFreeButtonSkinSquare.h"
#include "games/gorvix/components/levels/LevelDisplay.h"
#include "games/gorvix/components/levels/LevelsGroupRenderer.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/data/IGroup.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/utils/GameDataUtil.h"
#include "games/gorvix/views/ScreenResources.h"
#include "games/gorvix/views/skins/LevelSelectSkin.h"
#include "mobile/components/Pager.h"
#include "mobile/components/Scroller.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gorvix {

// The ad functions default to AdsHandler and can be replaced through setFullScreenAd(). A single
// click listener on the view serves all tiles; onTap() works out which one was hit.
LevelSelectView::LevelSelectView()
    : m_showAd([](std::function<void()> onEnd) {
          return AdsHandler::showFullScreenAd(std::move(onEnd));
      }),
      m_clearAd([] { AdsHandler::clear(); }) {
    setOverlayControls(true);
    setSkinClass({"LevelSelectSkin", [] { return std::make_unique<LevelSelectSkin>(); }});
    addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); });
}

LevelSelectView::~LevelSelectView() {
    // Whatever the cleared ad still calls finds no level to start.
    bool pending = std::exchange(m_adPending, false);
    if (pending && m_clearAd)
        m_clearAd();
}

void LevelSelectView::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_gameData = &injector.get<IGameData>();
    m_scaler = &injector.get<mobile::IScaler>();
    m_soundPlayer = &injector.get<mobile::ISoundPlayer>();
}

void LevelSelectView::setFullScreenAd(FullScreenAd show, std::function<void()> clear) {
    m_showAd = std::move(show);
    m_clearAd = std::move(clear);
}

const LevelSelectData* LevelSelectView::selectData() const {
    return viewDataAs<LevelSelectData>(data());
}

// Rounds to the nearest page: with columns 400 wide, position 590 gives floor(1.975) = 1 and 620
// gives floor(2.05) = 2. A width of 0, as before the layout is known, gives page 0 instead of a
// division by zero.
std::int32_t LevelSelectView::pageAt(double scrollPosition, std::uint32_t columnWidth) {
    if (columnWidth == 0)
        return 0;
    return std::int32_t(std::floor(scrollPosition / columnWidth + 0.5));
}

void LevelSelectView::createChildren() {
    View::createChildren();

    m_titleImage = addElement(std::make_unique<platform::Image>());
    m_titleImage->setName("titleImage");
    m_titleImage->horizontalCenter = 0;
    if (const LevelSelectData* d = selectData()) {
        // Chapter indexes start at 0 but the picture names at 1, so index 0 looks for
        // "chapter1_text". If no file is found the image is left without a source.
        std::string name = "chapter" + std::to_string(d->chapterIndex + 1) + "_text";
        if (auto file = ScreenResources::bundleFile(context(), name))
            m_titleImage->setSource(*file);
    }

    m_list = addElement(std::make_unique<mobile::Scroller>());
    m_list->setName("list");
    m_list->horizontalCenter = 0;
    auto strip =
        std::make_unique<platform::DataGroup>(std::make_unique<platform::HorizontalLayout>());
    m_dataGroup = m_list->setViewport(std::move(strip));
    m_dataGroup->setName("dataGroup");
    if (auto* layout = m_dataGroup->layoutAs<platform::HorizontalLayout>()) {
        // No gap, because pageAt() and the snapping after a swipe take one page to be exactly one
        // column width.
        layout->gap = 0;
        layout->verticalAlign = platform::Align::Justify;
    }
    m_list->addEventListener(platform::Scroller::TOUCH_INTERACTION_END,
                             [this](platform::Event&) { onTouchInteractionEnd(); });

    m_adGroup = addElement(std::make_unique<platform::Group>());
    m_adGroup->setName("adGroup");
    m_adfreeButton = m_adGroup->addElement(std::make_unique<platform::Button>());
    m_adfreeButton->setName("adfreeButton");
    m_adfreeButton->setSkinClass(
        {"AdFreeButtonSkinSquare", [] { return std::make_unique<AdFreeButtonSkinSquare>(); }});
    m_adfreeButton->setSize(AdFreeButtonSkinSquare::NOMINAL_WIDTH,
                            AdFreeButtonSkinSquare::NOMINAL_HEIGHT);
    m_adfreeButton->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
        // Keeps the click from climbing to the view's own listener, onTap().
        e.stopPropagation();
        mobile::QVEvents::click("Ad-free-version - Settings");
        GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), *this);
    });

    m_pager = addElement(std::make_unique<mobile::Pager>());
    m_pager->setName("pager");
    m_pager->horizontalCenter = 0;
    auto badge = std::make_unique<TotalScoreDisplay>();
    badge->setName("totalScore");
    // Taken before the badge is moved into the action content, which owns it from then on.
    m_totalScoreDisplay = badge.get();
    Content action;
    action.push_back(std::move(badge));
    setActionContent(std::move(action));

    m_loading = addElement(std::make_unique<platform::Group>());
    m_loading->setName("loading");
    m_loading->horizontalCenter = 0;
    m_loading->verticalCenter = 0;
    auto* text = m_loading->addElement(std::make_unique<platform::Label>("Loading\u2026"));
    text->setStyle("fontSize", 28.0);
    text->setStyle("fontWeight", std::string("bold"));
    text->setStyle("color", double(0xFFF3D0));
    m_loading->setVisible(false);
}

// Reads the command from the navigator, not from the parameter. A pop command is passed down the
// stack, while a show-level command is only noted here and acted on after activation.
void LevelSelectView::viewAdded(const std::any&) {
    if (!navigator())
        return;
    const ViewCommand* returned = viewDataAs<ViewCommand>(navigator()->poppedViewReturnedObject());
    if (!returned)
        return;
    if (returned->command == ViewCommand::POP) {
        // Stored before popView(), because createReturnObject() hands this value to the screen
        // below.
        if (const ViewCommand* next = returned->next())
            m_returnObject = *next;
        navigator()->popView();
    } else if (returned->command == ViewCommand::SHOW_LEVEL) {
        // A command without an index becomes 0, which scrollToShownLevel() takes as nothing to
        // show.
        m_showLevel = int(returned->index().value_or(0));
    }
}

std::any LevelSelectView::createReturnObject() {
    if (!m_returnObject)
        return {};
    ViewCommand out = std::move(*m_returnObject);
    // Moving the value out leaves the optional engaged; the reset makes sure a command is handed
    // over only once.
    m_returnObject.reset();
    return out;
}

// Needs the injected objects, the chapter data and the parts from createChildren(). If an injected
// object or the chapter is missing, the view stays unfilled.
void LevelSelectView::viewCreated() {
    const LevelSelectData* d = selectData();
    if (!m_scaler || !m_gameData || !d || !d->chapter)
        return;
    const double ratioMin = m_scaler->ratioMin();
    const double titleHeight = m_titleImage->getExplicitOrMeasuredHeight();
    m_layout = LevelSelectConsts::layout(*m_scaler, ScreenResources::scaleDifference(context()),
                                         titleHeight);
    m_titleImage->top = m_layout.titleY;
    m_titleImage->setScale(m_layout.titleScale);

    m_totalScore = m_gameData->readTotalCompasses(int(d->chapterIndex));
    m_totalScoreDisplay->setValue({m_totalScore[0], m_totalScore[1]});
    // Counts the levels in all earlier chapters. With 20 levels in each of the first two, chapter
    // index 2 gives 40, and startLevel() turns its level index 3 into global index 43.
    m_levelsToChapter = 0;
    for (std::uint32_t i = 0; i < d->chapterIndex; ++i)
        m_levelsToChapter += m_gameData->chapter(i).numLevels();
    m_pages = GameDataUtil::convertGroupsToProvider(d->chapter->groups(), m_levelsToChapter,
                                                    m_layout.pageScale);

    const double stripHeight = LevelSelectConsts::PAGES_HEIGHT * ratioMin;
    m_list->top = m_layout.topInset;
    m_list->setSize(m_layout.columnWidth, stripHeight);
    // The renderer's width is set in unscaled units: a 400 column at scale 0.8 needs a page 500
    // wide, which scales back to 400. A scale of 0 or less falls back to 1 to keep the division
    // valid.
    const double pageScale = m_layout.pageScale > 0 ? m_layout.pageScale : 1;
    const double pageWidth = m_layout.columnWidth / pageScale;
    m_dataGroup->setItemRenderer([pageWidth] {
        auto page = std::make_unique<LevelsGroupRenderer>();
        // One page per step of the strip, whatever its scale.
        page->setPercentWidth(std::nullopt);
        page->setExplicitWidth(pageWidth);
        return page;
    });
    std::vector<std::any> items(m_pages.begin(), m_pages.end());
    m_dataGroup->setDataProvider(std::move(items));

    m_pager->setNumPages(std::uint32_t(m_pages.size()));
    m_pager->top = m_layout.pagerY;
    m_pager->setScale(ratioMin);

    m_adGroup->right = screenMargin * ratioMin;
    m_adGroup->bottom = screenMargin * ratioMin;
    m_adGroup->setScale(0.5 * ratioMin);
    m_loading->setScale(ratioMin);
    setPagerValue(0);
}

void LevelSelectView::viewActivated() {
    mobile::QVEvents::view(VIEW_NAME);
    AdsHandler::showAdMobAd(AdAlignments::AD_ALIGN_CENTER, AdAlignments::AD_ALIGN_BOTTOM, true);
    if (GorvixGlobals::restoredFromBackground())
        return;
    // Deferred to a later turn, and skipped after a return from the background so the player's
    // scroll position stays as it was.
    if (context())
        callLater([this] { scrollToShownLevel(); });
}

void LevelSelectView::viewDeactivated() {
    m_loading->setVisible(false);
    AdsHandler::hideAdMobAd();
    // While the application is inactive the request is kept, so an ad that ends later can still
    // start the chosen level.
    if (m_adPending && GorvixGlobals::applicationActive) {
        // Leaving for good while an ad is on its way: its end must not start a level on
        // whatever screen is then shown, and the sound paused for it comes back now.
        m_adPending = false;
        if (m_clearAd)
            m_clearAd();
        if (m_soundPlayer)
            m_soundPlayer->unpauseSound();
    }
}

void LevelSelectView::scrollToShownLevel() {
    const LevelSelectData* d = selectData();
    if (m_showLevel <= 0 || !d || !d->chapter)
        return;
    auto page = GameDataUtil::pageOfLevel(d->chapter->groups(), std::uint32_t(m_showLevel));
    if (!page)
        return;
    // The layout must have placed the pages before it can tell how far away one of them is.
    validateNow();
    auto delta = m_dataGroup->layout().getScrollPositionDeltaToElement(int(*page));
    if (!delta)
        return;
    // The delta is relative to the current position, hence the addition.
    m_list->setHorizontalScrollPosition(m_list->horizontalScrollPosition() + delta->x);
    m_list->setVerticalScrollPosition(m_list->verticalScrollPosition() + delta->y);
    setPagerValue(pageAt(m_list->horizontalScrollPosition(), m_layout.columnWidth));
    // Cleared only after a successful scroll; the early returns above keep the request for the
    // next activation.
    m_showLevel = 0;
}

void LevelSelectView::onTouchInteractionEnd() {
    if (!m_scaler)
        return;
    std::int32_t page = pageAt(m_list->horizontalScrollPosition(), m_layout.columnWidth);
    setPagerValue(page);
    // The strip rests on whole pages.
    const double max = m_list->maxHorizontalScrollPosition();
    // With 400 wide columns, a strip let go at 620 settles at 800 if the maximum allows it. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // permit.
    m_list->setHorizontalScrollPosition(
        std::clamp(double(page) * m_layout.columnWidth, 0.0, std::max(0.0, max)));
}

void LevelSelectView::setPagerValue(std::int32_t value) {
    m_pagerValue = value;
    if (m_pager)
        m_pager->setValue(value);
}

void LevelSelectView::onTap(platform::Event& e) {
    LevelDisplay* tile = nullptr;
    // The click may land on something inside a tile, so the search climbs the parents until it
    // meets a tile or this view.
    for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this;
         o = o->parent()) {
        if ((tile = dynamic_cast<LevelDisplay*>(o)))
            break;
    }
    // Taps during a pending ad are dropped before the members below change, so the ad's end starts
    // the level chosen first.
    if (!tile || !tile->level() || m_adPending)
        return;
    m_levelIndexPublic = tile->index();
    m_levelPublic = tile->level();
    if (!m_levelPublic->unlocked())
        return;
    // The flag is global and used up here: the first start goes without an ad, and later ones ask
    // for it.
    if (GorvixGlobals::skipAdFirstTime) {
        GorvixGlobals::skipAdFirstTime = false;
        startLevel();
        return;
    }
    // The callback can outlive the view, so it holds a life token and its own copy of the sound
    // pointer. The sound player must therefore outlive the callback.
    auto life = lifeToken();
    mobile::ISoundPlayer* sound = m_soundPlayer;
    auto onEnd = [this, life, sound] {
        // The sound paused for the ad comes back however the ad ended.
        if (sound)
            sound->unpauseSound();
        // The token is tested first; reading m_adPending through a destroyed view would be
        // invalid.
        if (life.expired() || !m_adPending)
            return;
        m_adPending = false;
        startLevel();
    };
    // Set before the request because the ad may end inside the call, and the callback ignores an
    // ad that is not pending.
    m_adPending = true;
    if (m_showAd && m_showAd(onEnd)) {
        // Pausing the sound now would leave it silent, as the callback that resumes it has already
        // run.
        if (!m_adPending)
            return; // it ended already
        setNavigationContent({});
        m_loading->setVisible(true);
        if (m_soundPlayer)
            m_soundPlayer->pauseSound();
        return;
    }
    m_adPending = false;
    startLevel();
}

// Reached directly or from the ad's end, so it checks the stored choice again. The click sound and
// the usage event go out before the game screen is looked up, and a failed lookup is only logged.
void LevelSelectView::startLevel() {
    if (m_soundPlayer)
        m_soundPlayer->unpauseSound();
    const LevelSelectData* d = selectData();
    if (!m_levelPublic || !m_levelPublic->unlocked() || !d || !m_levelIndexPublic)
        return;
    dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::CLICK_SOUND, std::string("click"), true));
    mobile::QVEvents::click("Select Level", {{"level", m_levelPublic->getLevelID()}});
    auto game = std::make_shared<GameScreenData>();
    game->levelIndex = *m_levelIndexPublic;
    game->chapter = d->chapter;
    game->chapterIndex = d->chapterIndex;
    game->globalIndex = m_levelsToChapter + *m_levelIndexPublic;
    const platform::ViewClass* screen =
        navigator() ? navigator()->findViewClass(GAME_SCREEN_VIEW) : nullptr;
    if (!screen) {
        platform::Log::warning("level select: no game screen to open");
        return;
    }
    navigator()->pushView(*screen, std::any(GameScreenDataPtr(std::move(game))));
}

} // namespace gorvix
