/*
 * Checks the sound catalogue from three sides: looking a sound up by name, looking an ambience up
 * by its key, and reducing a payload (a sound, a name or a list) to one sound. Unknown names and
 * keys must give an empty asset. List picks are driven by fixed, scripted or seeded random
 * sources, so both the ends of the range and the spread of the picks can be repeated exactly.
 */
#include "games/gorvix/data/SoundMap.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using gorvix::SoundMap;
using mobile::SoundAsset;

namespace {

/// Draws at the very top of the range, where a scaled real reaches the length itself.
class TopRandom final : public platform::IRandom {
public:
    double nextReal() override { return 1.0; }
    int nextInt(int bound) override { return bound; }
};

// Turns a zero-based index into the one-based, two-digit suffix of the sound names: stem
// "kivo_bark" with i = 0 gives "kivo_bark01", and i = 8 gives "kivo_bark09".
std::string numbered(const std::string& stem, std::size_t i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02zu", i + 1);
    return stem + buf;
}

// N is deduced from the array, so a group that gains or loses a sound fails the size check. A
// failed ASSERT leaves this helper but not the calling test, so the remaining groups are still
// checked; the trace adds the stem to each failure message.
template <std::size_t N>
void expectGroup(const std::array<SoundAsset, N>& group, const std::string& stem,
                 std::size_t size) {
    SCOPED_TRACE(stem);
    ASSERT_EQ(N, size);
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(group[i].name(), numbered(stem, i));
        EXPECT_EQ(group[i], SoundMap::getSound(numbered(stem, i)));
    }
}

} // namespace

TEST(SoundMap, EveryNameHasItsOwnPackagedFile) {
    std::set<std::string_view> names;
    for (const SoundAsset& sound : SoundMap::SOUNDS) {
        names.insert(sound.name());
        EXPECT_EQ(sound.file(), "sounds/" + std::string(sound.name()) + ".ogg");
        EXPECT_EQ(SoundMap::getSound(sound.name()), sound);
    }
    // The set drops duplicates, so this counts distinct names.
    EXPECT_EQ(names.size(), 53u);
    EXPECT_EQ(SoundMap::victory.file(), "sounds/victory.ogg");
    EXPECT_EQ(SoundMap::score_tick.file(), "sounds/score_tick.ogg");
}

TEST(SoundMap, TheGroupsHoldTheDogsVoicesInNumberOrder) {
    expectGroup(SoundMap::KIVO_BARK_SOUNDS, "kivo_bark", 9);
    expectGroup(SoundMap::KIVO_GROWL_SOUNDS, "kivo_growl", 4);
    expectGroup(SoundMap::KIVO_PANT_SOUNDS, "kivo_pant", 6);
    expectGroup(SoundMap::KIVO_PLAY_SOUNDS, "kivo_play", 3);
    expectGroup(SoundMap::KIVO_WHINE_SOUNDS, "kivo_whine", 9);
}

TEST(SoundMap, TheAmbienceTableHasFourKeys) {
    EXPECT_EQ(SoundMap::getBackgroundSound("Wind"), SoundMap::bk_wind);
    EXPECT_EQ(SoundMap::getBackgroundSound("Water"), SoundMap::bk_water);
    EXPECT_EQ(SoundMap::getBackgroundSound("Waterdrip"), SoundMap::bk_waterdrip);
    EXPECT_EQ(SoundMap::getBackgroundSound("Lava"), SoundMap::bk_lava);
    // The keys are case-sensitive, and a sound's own name, such as "bk_wind", is not a key for its
    // ambience.
    for (const char* key : {"wind", "Fire", "", "bk_wind"})
        EXPECT_TRUE(SoundMap::getBackgroundSound(key).empty()) << key;
}

TEST(SoundMap, NamesOutsideTheSingleSoundsGiveNothing) {
    // Group names, ambience keys, a wrong capital and file paths are not sound names.
    // "kivo_bark10" is one past the nine barks.
    for (const char* name : {"KIVO_BARK_SOUNDS", "BK_SOUNDS", "Wind", "Lava", "Victory", "",
                             "sounds/click.ogg", "../settings.default.json", "kivo_bark10"})
        EXPECT_TRUE(SoundMap::getSound(name).empty()) << name;
}

TEST(SoundMap, APayloadBecomesOneSound) {
    // The seed has no influence on the results here, since no payload below offers a choice
    // between sounds.
    platform::SeededRandom random(7);
    EXPECT_EQ(SoundMap::soundFromPayload(SoundMap::whoosh, random), SoundMap::whoosh);
    EXPECT_EQ(SoundMap::soundFromPayload(std::string("victory"), random), SoundMap::victory);
    EXPECT_TRUE(SoundMap::soundFromPayload(std::string("nothing"), random).empty());
    EXPECT_TRUE(SoundMap::soundFromPayload(std::vector<SoundAsset>{}, random).empty());
    EXPECT_TRUE(SoundMap::soundFromPayload(SoundAsset{}, random).empty());
}

TEST(SoundMap, AListPickNeverReadsPastTheEnd) {
    TopRandom top;
    auto whines = SoundMap::list(SoundMap::KIVO_WHINE_SOUNDS);
    EXPECT_EQ(SoundMap::soundFromPayload(whines, top), SoundMap::kivo_whine09);
    platform::ScriptedRandom almostOne({0.9999999999});
    EXPECT_EQ(SoundMap::soundFromPayload(whines, almostOne), SoundMap::kivo_whine09);
    platform::ScriptedRandom zero({0.0});
    EXPECT_EQ(SoundMap::soundFromPayload(whines, zero), SoundMap::kivo_whine01);
}

TEST(SoundMap, AListOfNinePicksEachWithEqualChance) {
    // The fixed seed makes the counts the same on every run, so the tolerance below cannot fail
    // now and then by chance.
    platform::SeededRandom random(2027);
    auto barks = SoundMap::list(SoundMap::KIVO_BARK_SOUNDS);
    std::map<std::string_view, int> counts;
    const int draws = 9000;
    for (int i = 0; i < draws; ++i)
        ++counts[SoundMap::soundFromPayload(barks, random).name()];
    // A sound that is never drawn has no entry in the map, and the loop below would pass over it
    // unnoticed. This check catches that.
    ASSERT_EQ(counts.size(), 9u);
    // 1000 expected each; the standard deviation is about 31.
    for (const auto& [name, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << name;
}

TEST(SoundMap, EveryCatalogueFileIsPackaged) {
    std::filesystem::path assets = GORVIX_SOURCE_ASSETS;
    // Without the sounds directory the test is skipped; once the directory exists, a single absent
    // file is a failure.
    if (!std::filesystem::exists(assets / "sounds"))
        GTEST_SKIP() << "the sounds are not packaged in this tree yet";
    for (const SoundAsset& sound : SoundMap::SOUNDS)
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / sound.file())) << sound.file();
}
