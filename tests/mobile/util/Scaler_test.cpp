/*
 * Checks the screen ratios that Scaler works out from an IApplicationMetrics. The ratios are taken
 * once, in postConstruct, while width and height are read from the metrics at each call.
 */
#include "mobile/util/Scaler.h"

#include <gtest/gtest.h>

using namespace mobile;

namespace {
struct Metrics : IApplicationMetrics {
    // Open to change, so a test can turn the screen after the scaler has started.
    double w, h, d;
    Metrics(double w, double h, double d) : w(w), h(h), d(d) {}
    double width() const override { return w; }
    double height() const override { return h; }
    double dpi() const override { return d; }
};
} // namespace

TEST(Scaler, RatiosAgainstTheDesignCanvas) {
    struct Case {
        double w, h, dpi;
        double ratioX, ratioY, ratioMin, ratioMax, ratioDPI, maxSize, diagonal;
    };
    // The canvas is 800 by 480 at 160 dpi: 1280 by 800 at 240 gives 1.6, 1.6667 and 1.5. Densities
    // of 0, 96 and -1 all count as 160, which also keeps the diagonal from dividing by zero.
    for (const Case& c : {Case{800, 480, 160, 1, 1, 1, 1, 1, 800, 5.8310},
                          Case{1280, 800, 240, 1.6, 1.6667, 1.6, 1.6667, 1.5, 1280, 6.2893},
                          Case{480, 800, 320, 0.6, 1.6667, 0.6, 1.6667, 2, 800, 2.9155},
                          Case{800, 480, 0, 1, 1, 1, 1, 1, 800, 5.8310},
                          Case{800, 480, 96, 1, 1, 1, 1, 1, 800, 5.8310},
                          Case{800, 480, -1, 1, 1, 1, 1, 1, 800, 5.8310}}) {
        Metrics m(c.w, c.h, c.dpi);
        Scaler s(m);
        s.postConstruct();
        std::string at =
            std::to_string(c.w) + "x" + std::to_string(c.h) + "@" + std::to_string(c.dpi);
        EXPECT_NEAR(s.ratioX(), c.ratioX, 1e-4) << at;
        EXPECT_NEAR(s.ratioY(), c.ratioY, 1e-4) << at;
        EXPECT_NEAR(s.ratioMin(), c.ratioMin, 1e-4) << at;
        EXPECT_NEAR(s.ratioMax(), c.ratioMax, 1e-4) << at;
        EXPECT_NEAR(s.ratioDPI(), c.ratioDPI, 1e-4) << at;
        EXPECT_DOUBLE_EQ(s.maxSize(), c.maxSize) << at;
        EXPECT_NEAR(s.diagonalInches(), c.diagonal, 1e-4) << at;
        EXPECT_GT(s.applicationDPI(), 0) << at;
    }
}

TEST(Scaler, RatiosAreFixedOnceWhileTheSizeIsLive) {
    Metrics m(1280, 800, 240);
    Scaler s(m);
    // Before postConstruct the ratios and size are a neutral 1 and the diagonal is 0.
    EXPECT_EQ(s.ratioMin(), 1);
    EXPECT_EQ(s.maxSize(), 1);
    EXPECT_EQ(s.diagonalInches(), 0);
    int changes = 0;
    s.addEventListener(IScaler::RATIO_CHANGE, [&](platform::Event&) { ++changes; });
    s.postConstruct();
    EXPECT_EQ(changes, 1);
    m.w = 800;
    m.h = 1280;
    EXPECT_EQ(s.width(), 800);
    EXPECT_EQ(s.height(), 1280);
    EXPECT_DOUBLE_EQ(s.ratioX(), 1.6) << "a rotation leaves the ratios of the start";
    EXPECT_EQ(s.applicationDPI(), 240);
    EXPECT_EQ(changes, 1);
}
