/*
 * Checks the bar's measured size, the mask that reveals part of its fill, and its change events.
 * The mask width is the value's share of the maximum times the 200 unit fill width, and no mask at
 * all stands for nothing to show. The maximum starts at 10, which the tests that never set it rely
 * on. Values are capped when they are stored, so the order of setMaxValue() and setValue()
 * matters.
 */
#include "games/gorvix/components/ProgressBar.h"

#include "platform/display/Sprite.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using gorvix::ProgressBar;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Bed : widgettest::WidgetTestBed {
    ProgressBar* bar = nullptr;
    // The picture sizes are filled in before the bar is added, so that it finds them when it
    // measures itself. Three different names let a test tell border figures from fill figures.
    Bed() {
        sizes["ProgressBarBackground"] = {200, 26};
        sizes["ProgressBarFill"] = {200, 26};
        sizes["ProgressBarBorder"] = {204, 30};
        bar = add(std::make_unique<ProgressBar>());
    }
    // Validates first, since a new value or maximum reaches the mask during validation. An empty
    // result means there is no mask, which is different from a mask of width 0.
    std::optional<double> shown() {
        validate();
        if (!bar->maskArea())
            return std::nullopt;
        return bar->maskArea()->width;
    }
};

TEST(ProgressBar, MeasuresAsTheBorderLessTwoAndStacksItsPictures) {
    Bed b;
    EXPECT_EQ(b.bar->measuredWidth(), 204);
    EXPECT_EQ(b.bar->measuredHeight(), 28);
    EXPECT_EQ(b.bar->measuredMinHeight(), 28);
    EXPECT_EQ(b.bar->getChildIndex(b.bar->background()), 0);
    EXPECT_EQ(b.bar->getChildIndex(b.bar->border()), 2);
    EXPECT_EQ(b.bar->fill()->y(), -2);
    EXPECT_EQ(b.bar->border()->y(), -2);
}

TEST(ProgressBar, HidesTheFillUntilAValueIsSet) {
    Bed b;
    EXPECT_TRUE(std::isnan(b.bar->value()));
    EXPECT_EQ(b.shown(), std::nullopt);
    EXPECT_FALSE(b.bar->fill()->parent()->visible());
}

TEST(ProgressBar, ShowsTheShareOfTheFillWidth) {
    struct Case {
        double max, value;
        std::optional<double> width;
        double stored;
    };
    const Case cases[] = {
        {10, 5, 100.0, 5},          // the left half
        {10, 10, 200.0, 10},        // full
        {10, 14, 200.0, 10},        // capped when stored
        {10, 0, std::nullopt, 0},   // nothing yet
        {10, -3, std::nullopt, -3}, // a negative value shows no fill
        {4, 1, 50.0, 1},
        {0, 5, std::nullopt, 0},   // a maximum of 0 never divides by zero
        {-5, 3, std::nullopt, -5}, // nor does a negative one
        {NaN, 3, std::nullopt, 3},
    };
    // The maximum goes in first because the cap applies at the moment a value is stored: with
    // maximum 0 the value 5 is stored as 0. A NaN maximum caps nothing, so 3 stays 3, yet no fill
    // is shown.
    for (const Case& c : cases) {
        Bed b;
        b.bar->setMaxValue(c.max);
        b.bar->setValue(c.value);
        SCOPED_TRACE(testing::Message() << "max " << c.max << " value " << c.value);
        EXPECT_EQ(b.shown(), c.width);
        EXPECT_EQ(b.bar->value(), c.stored);
        if (c.width) {
            EXPECT_EQ(b.bar->maskArea()->x, 0);
            EXPECT_EQ(b.bar->maskArea()->y, 0);
            EXPECT_EQ(b.bar->maskArea()->height, 24) << "fill height less two";
            EXPECT_TRUE(b.bar->fill()->parent()->visible());
        }
        // Holds for the hidden cases too: without a mask area the fill's parent has no mask
        // rectangle either.
        EXPECT_EQ(b.bar->fill()->parent()->maskRect(), b.bar->maskArea());
    }
}

TEST(ProgressBar, LoweringTheMaximumKeepsTheStoredValueAndDrawsAFullBar) {
    Bed b;
    b.bar->setValue(8);
    EXPECT_EQ(b.shown(), 160);
    // The stored 8 is not cut to the new maximum; only the drawing is limited, to the full 200.
    // That is why raising the maximum to 16 gives 8 / 16 * 200 = 100 and not a share of 4.
    b.bar->setMaxValue(4);
    EXPECT_EQ(b.bar->value(), 8);
    EXPECT_EQ(b.shown(), 200);
    b.bar->setMaxValue(16);
    EXPECT_EQ(b.shown(), 100);
    b.bar->setMaxValue(0);
    EXPECT_EQ(b.shown(), std::nullopt);
}

TEST(ProgressBar, ComparesBeforeCappingWhenSendingItsEvents) {
    Bed b;
    int values = 0, maxima = 0;
    b.bar->addEventListener(ProgressBar::VALUE_CHANGE, [&](platform::Event&) { ++values; });
    b.bar->addEventListener(ProgressBar::MAX_VALUE_CHANGE, [&](platform::Event&) { ++maxima; });
    b.bar->setValue(12);
    // The first call stored 10, so 12 differs again and a second event is sent although the stored
    // value stays the same.
    b.bar->setValue(12);
    EXPECT_EQ(values, 2) << "12 is compared with the stored 10";
    EXPECT_EQ(b.bar->value(), 10);
    b.bar->setValue(10);
    EXPECT_EQ(values, 2);
    // Equal to the starting maximum, hence no event.
    b.bar->setMaxValue(10);
    EXPECT_EQ(maxima, 0);
    b.bar->setMaxValue(12);
    EXPECT_EQ(maxima, 1);
}

} // namespace
