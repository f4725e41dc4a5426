#pragma once

// Screen metrics and small chapters made in memory for the menu-screen tests.
#include "games/gorvix/data/Group.h"
#include "games/gorvix/data/Level.h"
#include "mobile/util/IApplicationMetrics.h"
#include "mobile/util/Scaler.h"
#include "support/GameDataTestBed.h"

#include <memory>
#include <string>
#include <vector>

namespace menutest {

/// A screen of a given size and density class, with its scaler's ratios worked out.
struct Screen : mobile::IApplicationMetrics {
    double w, h, d;
    mobile::Scaler scaler{*this};
    Screen(double w, double h, double d = 160) : w(w), h(h), d(d) { scaler.postConstruct(); }
    double width() const override { return w; }
    double height() const override { return h; }
    double dpi() const override { return d; }
};

/// Groups of levels on a scratch store, sized as asked ("levels/level_01.txt" onwards).
struct Groups {
    testsupport::GameDataTestBed bed;
    std::vector<std::unique_ptr<gorvix::Group>> owned;

    explicit Groups(const std::vector<int>& sizes) {
        int n = 0;
        for (int size : sizes) {
            auto group = std::make_unique<gorvix::Group>();
            std::vector<std::unique_ptr<gorvix::ILevel>> levels;
            for (int i = 0; i < size; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "levels/level_%02d.txt", ++n);
                levels.push_back(std::make_unique<gorvix::Level>(bed.store(), name));
            }
            group->setLevels(std::move(levels));
            owned.push_back(std::move(group));
        }
    }
    std::vector<gorvix::IGroup*> groups() const {
        std::vector<gorvix::IGroup*> out;
        for (const auto& g : owned)
            out.push_back(g.get());
        return out;
    }
};

} // namespace menutest
