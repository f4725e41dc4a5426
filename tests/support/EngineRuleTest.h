#pragma once

#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

/// A rule test: a level snippet built and started on a fake world, the dog at hand.
struct RuleTest : testing::Test {
    EngineRig rig;
    std::shared_ptr<gorvix::Player> dog;

    void build(std::vector<std::string> rows) {
        rig.world.build(std::move(rows));
        rig.world.start();
        dog = rig.world.first<gorvix::Player>();
    }
    bool played(const std::string& line) const {
        const auto& s = rig.world.sounds;
        return std::find(s.begin(), s.end(), line) != s.end();
    }
};

} // namespace enginetest
