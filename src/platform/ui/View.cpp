/*
 * Holds what a screen tells its navigator's action bar and ties the screen's deferred work to its
 * lifetime. A setter stores the value, then asks the navigator to show the bar again; without a
 * navigator it just stores, and the bar reads the values when the view is shown. Deferred work
 * goes to the scheduler of the view's context along with the view's life token.
 */
#include "platform/ui/View.h"

#include "platform/core/Scheduler.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <stdexcept>

namespace platform {

View::View() {
    setPercentWidth(100);
    setPercentHeight(100);
}

View::~View() = default;

void View::chromeChanged() {
    if (m_navigator)
        m_navigator->viewChromeChanged(this);
}

void View::setTitle(std::string title) {
    // An equal title returns false, so neither the event nor a bar refresh follows.
    if (setProperty(m_title, std::move(title), "titleChange"))
        chromeChanged();
}

void View::setActionBarVisible(bool v) {
    if (setProperty(m_actionBarVisible, v))
        chromeChanged();
}

void View::setOverlayControls(bool v) {
    if (setProperty(m_overlayControls, v))
        chromeChanged();
}

// Content is lent to the bar while this view is the active one; in other cases the view's members
// already hold it and there is nothing to fetch.
void View::takeBackChrome() {
    // What the bar holds comes back first, so the new content is not overwritten by it.
    if (m_navigator && m_navigator->activeView() == this && m_navigator->actionBar())
        m_navigator->actionBar()->release();
}

void View::setNavigationContent(Content items) {
    takeBackChrome();
    m_navigationContent = std::move(items);
    chromeChanged();
}

void View::setActionContent(Content items) {
    takeBackChrome();
    m_actionContent = std::move(items);
    chromeChanged();
}

namespace {
Scheduler& schedulerOf(const View& view) {
    UIContext* ctx = view.context();
    if (!ctx)
        throw std::logic_error("a view off stage has no loop to run work on");
    return ctx->scheduler();
}
} // namespace

void View::post(std::function<void()> work) {
    schedulerOf(*this).post(lifeToken(), std::move(work));
}

void View::callLater(std::function<void()> work) {
    schedulerOf(*this).callLater(lifeToken(), std::move(work));
}

std::uint64_t View::delay(double ms, std::function<void()> work) {
    return schedulerOf(*this).setTimeout(lifeToken(), ms, std::move(work));
}

} // namespace platform
