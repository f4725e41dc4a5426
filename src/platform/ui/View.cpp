#include "platform/ui/View.h"

#include "platform/ui/ViewNavigator.h"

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

} // namespace platform
