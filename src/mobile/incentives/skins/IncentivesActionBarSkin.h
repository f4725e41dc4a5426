#pragma once

#include "platform/ui/BarSkin.h"

namespace mobile {

/// The rewards screen's own bar: the top-bar picture under one row of the navigation, title
/// and action groups, drawn at density 160 (its owner scales it).
class IncentivesActionBarSkin : public platform::BarSkin {
public:
    /// The bar's least height at density 160.
    static constexpr double HEIGHT = 64;
    static constexpr double PADDING = 8;

    IncentivesActionBarSkin() : BarSkin("TopBarImage") {}

    std::string styleTypeName() const override { return "IncentivesActionBarSkin"; }

protected:
    void measure() override { measureBar(HEIGHT); }
    void updateDisplayList(double width, double height) override {
        layoutBar(width, height, PADDING);
    }
};

} // namespace mobile
