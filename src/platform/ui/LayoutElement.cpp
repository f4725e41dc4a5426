/*
 * Gives layouts one way to query and place both components and plain display objects. Each method
 * casts to UIComponent: a component answers from its layout values, while anything else falls back
 * to its bounds in the parent's space. Sizes are in that same space, so scale is already applied.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/UIComponent.h"

#include <cmath>

namespace platform {

namespace {
// Null for whatever is not a component, which selects the fallback in the callers.
const UIComponent* ui(const DisplayObject* o) {
    return dynamic_cast<const UIComponent*>(o);
}
} // namespace

bool LayoutElement::included(const DisplayObject* o) {
    const UIComponent* c = ui(o);
    return c ? c->includeInLayout() : true;
}

double LayoutElement::preferredWidth(const DisplayObject* o) {
    if (const UIComponent* c = ui(o))
        return c->preferredBoundsWidth();
    return o->getBounds(o->parent()).width;
}

double LayoutElement::preferredHeight(const DisplayObject* o) {
    if (const UIComponent* c = ui(o))
        return c->preferredBoundsHeight();
    return o->getBounds(o->parent()).height;
}

double LayoutElement::minWidth(const DisplayObject* o) {
    // An explicit width takes the place of the measured minimum. The absolute scale keeps a
    // mirrored component's size positive: explicit 50 at scaleX -2 gives 100.
    if (const UIComponent* c = ui(o))
        return c->explicitWidth().value_or(c->measuredMinWidth()) * std::abs(c->scaleX());
    return preferredWidth(o);
}

double LayoutElement::minHeight(const DisplayObject* o) {
    if (const UIComponent* c = ui(o))
        return c->explicitHeight().value_or(c->measuredMinHeight()) * std::abs(c->scaleY());
    return preferredHeight(o);
}

std::optional<double> LayoutElement::percentWidth(const DisplayObject* o) {
    const UIComponent* c = ui(o);
    return c ? c->percentWidth() : std::nullopt;
}

std::optional<double> LayoutElement::percentHeight(const DisplayObject* o) {
    const UIComponent* c = ui(o);
    return c ? c->percentHeight() : std::nullopt;
}

void LayoutElement::setSize(DisplayObject* o, double w, double h) {
    if (auto* c = dynamic_cast<UIComponent*>(o))
        c->setLayoutBoundsSize(w, h);
}

void LayoutElement::setPosition(DisplayObject* o, double x, double y) {
    x = std::round(x);
    y = std::round(y);
    if (auto* c = dynamic_cast<UIComponent*>(o)) {
        c->setLayoutBoundsPosition(x, y);
        return;
    }
    // The bounds need not start at the object's origin, so it moves by the difference: x() 10 with
    // bounds at 4, asked for 20, becomes 26.
    Rect b = o->getBounds(o->parent());
    o->setPosition(o->x() + x - b.x, o->y() + y - b.y);
}

Rect LayoutElement::bounds(const DisplayObject* o) {
    if (const UIComponent* c = ui(o)) {
        // With a negative scale the component extends to the left of (or above) its origin: x 100,
        // width 40, scaleX -1 covers 60 to 100.
        double w = c->width() * std::abs(c->scaleX()), h = c->height() * std::abs(c->scaleY());
        return {c->scaleX() < 0 ? c->x() - w : c->x(), c->scaleY() < 0 ? c->y() - h : c->y(), w, h};
    }
    return o->getBounds(o->parent());
}

} // namespace platform
