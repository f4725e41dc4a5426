/*
 * Stores, reads back and deletes the last-level record through Helper's static functions, with a
 * store, with a malformed value and with no store at all.
 */
#include "games/gorvix/utils/Helper.h"

#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using nlohmann::json;

namespace {
struct HelperBed : testing::Test {
    testsupport::GameDataTestBed bed;
    // Helper is static and works on the bed's stores, so it is detached in TearDown, before the
    // bed is destroyed.
    void SetUp() override { Helper::init(*bed.stores); }
    void TearDown() override { Helper::reset(); }
};
} // namespace

TEST_F(HelperBed, TheLastLevelRecordIsStoredFlushedAndDeleted) {
    EXPECT_EQ(Helper::LastLevelData(), std::nullopt);
    json record = {{"level", "level_07"}, {"score", -1}, {"stars", -1}, {"time", -1}};
    Helper::setLastLevelData(record);
    EXPECT_EQ(Helper::LastLevelData(), record);
    EXPECT_EQ(bed.onDisk("lastleveldata"), record);
    Helper::resetLastLevelData();
    EXPECT_EQ(Helper::LastLevelData(), std::nullopt);
    EXPECT_EQ(bed.onDisk("lastleveldata"), std::nullopt);
}

TEST_F(HelperBed, ADamagedRecordReadsAsNone) {
    // The value is a bare string where a record is an object, so it must read as absent rather
    // than be returned.
    bed.store().set("lastleveldata", "level_07");
    EXPECT_EQ(Helper::LastLevelData(), std::nullopt);
}

TEST(Helper, WithoutAStoreNothingHappensAndNothingFails) {
    // Drops any store first, so the result does not depend on which test ran before.
    Helper::reset();
    Helper::setLastLevelData(json{{"level", "level_01"}});
    Helper::resetLastLevelData();
    EXPECT_EQ(Helper::LastLevelData(), std::nullopt);
}
