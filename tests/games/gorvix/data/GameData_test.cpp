/*
 * Runs GorvixData on a small declaration of three chapters and six levels, and checks settings,
 * unlocking, star totals and refused declarations. The bed owns the stores and the shared
 * dispatcher, while the data object is built on top of them and can be thrown away. A restart
 * destroys the data object and builds a new one from the same declaration, so whatever differs
 * from the declared defaults afterwards must have come back from storage. Settings, chapters and
 * levels share one set of storage keys, which is why tests plant damaged values under plain names
 * such as "c1" or "l1".
 */
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IGroup.h"
#include "games/gorvix/events/GameDataEvent.h"
#include "games/gorvix/stats/LevelStats.h"

#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using nlohmann::json;
using testsupport::GameDataTestBed;

namespace {

// Three chapters: c1 with two groups (l1 l2 | l3), c2 with l4 l5, c3 with l6.
const json DECLARATION = json::parse(R"({"chapters": [
  {"name": "c1", "unlocked": true, "groups": [
    {"sound": "Wind", "background": "bg_orange", "levels": [
      {"source": "levels/l1.txt", "unlocked": true, "onStartClass": "HowToPlayView",
       "onStartData": "digging"},
      {"source": "levels/l2.txt"}]},
    {"sound": "Water", "background": "bg_blue", "levels": [{"source": "levels/l3.txt"}]}]},
  {"name": "c2", "groups": [
    {"sound": "Lava", "background": "bg_green1", "levels": [
      {"source": "levels/l4.txt"}, {"source": "levels/l5.txt"}]}]},
  {"name": "c3", "groups": [
    {"sound": "Lava", "background": "bg_green2", "levels": [
      {"source": "levels/l6.txt", "completeView": "FinalScreenView"}]}]}
]})");

// The bed is declared before the data, so on destruction the data goes first, while the stores it
// refers to still exist. The listeners capture this, so an instance must stay at its address.
struct DataBed {
    GameDataTestBed bed;
    std::unique_ptr<GorvixData> data;
    std::vector<std::string> shared;
    std::vector<std::string> own;

    DataBed() { start(); }
    void start() {
        data = std::make_unique<GorvixData>(*bed.stores, bed.shared, DECLARATION, "1.2.10");
        // Both dispatchers are recorded separately, so a test can show that an event reaches the
        // shared one and the data object itself.
        for (const char* type : {GameDataEvent::MUSIC_CHANGE, GameDataEvent::FX_CHANGE,
                                 GameDataEvent::CONTROLLER_CHANGE}) {
            bed.shared.addEventListener(type,
                                        [this](platform::Event& e) { shared.push_back(e.type()); });
            data->addEventListener(type, [this](platform::Event& e) { own.push_back(e.type()); });
        }
        // Runs after the listeners are in place, so an event sent while loading would be recorded
        // and noticed.
        data->postConstruct();
    }
    // Plays the end of one run and the start of the next. The data object is released before the
    // bed restarts because it refers to the bed's stores.
    void restart() {
        data.reset();
        bed.restart();
        // The shared dispatcher belongs to the bed, not to the data object, so listeners of the
        // earlier run are taken off by hand. start() adds them again, and a leftover would record
        // one event twice.
        bed.shared.removeAllEventListeners(GameDataEvent::MUSIC_CHANGE);
        bed.shared.removeAllEventListeners(GameDataEvent::FX_CHANGE);
        bed.shared.removeAllEventListeners(GameDataEvent::CONTROLLER_CHANGE);
        shared.clear();
        own.clear();
        start();
    }
    ILevel& level(std::uint32_t c, std::uint32_t l) { return data->chapter(c).level(l); }
    // The unlocked chapters and levels, in declaration order.
    std::vector<std::string> unlockedNames() {
        std::vector<std::string> out;
        for (std::uint32_t c = 0; c < data->numChapters(); ++c) {
            IChapter& ch = data->chapter(c);
            if (ch.unlocked())
                out.push_back(ch.name());
            // Levels are listed even when their chapter is locked, so a result such as c1, l1, l4
            // is possible and shows that c2 itself stayed closed.
            for (std::uint32_t l = 0; l < ch.numLevels(); ++l)
                if (ch.level(l).unlocked())
                    out.push_back(ch.level(l).getLevelID());
        }
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(GameData, AFirstRunHasTheDefaultsAndTheDeclaration) {
    DataBed b;
    EXPECT_TRUE(b.data->music());
    EXPECT_TRUE(b.data->fx());
    EXPECT_EQ(b.data->controller(), 2u);
    EXPECT_EQ(b.data->numChapters(), 3u);
    EXPECT_EQ(b.unlockedNames(), (Names{"c1", "l1"}));
    EXPECT_EQ(b.data->chapter(0).numLevels(), 3u);
    EXPECT_EQ(b.level(0, 0).onStartClass(), "HowToPlayView");
    EXPECT_EQ(b.level(0, 0).onStartData(), json("digging"));
    EXPECT_EQ(b.data->finalLevel(), "l6");
    // Defaults live in memory until something changes; a first run that is merely opened leaves no
    // stored file behind.
    EXPECT_FALSE(b.bed.store().isPresent()) << "building and loading write nothing";
    EXPECT_FALSE(b.bed.store().hasPendingChanges());
}

TEST(GameData, GroupsHandTheirSoundAndBackgroundToTheirLevels) {
    DataBed b;
    // Levels are numbered through the whole chapter, not per group: index 2 of c1 is l3, the first
    // level of the second group.
    EXPECT_EQ(b.level(0, 1).sound(), "Wind");
    EXPECT_EQ(b.level(0, 2).sound(), "Water");
    EXPECT_EQ(b.level(0, 2).background(), "bg_blue");
    // A later change of the group does not reach its levels.
    b.data->chapter(0).groups()[1]->setBackground("bg_nature");
    EXPECT_EQ(b.level(0, 2).background(), "bg_blue");
}

TEST(GameData, MusicAndFxActOnlyOnAChangeControllerOnEverySet) {
    DataBed b;
    b.data->setMusic(true);
    b.data->setFx(true);
    // Both settings start as true, so setting true again is no change: no event and no stored key.
    EXPECT_TRUE(b.shared.empty());
    EXPECT_FALSE(b.bed.store().has("music"));

    // Reads the disk from inside the listener. This pins the order: store, flush, then dispatch,
    // so a listener may rely on the stored value.
    b.bed.shared.addEventListener(GameDataEvent::MUSIC_CHANGE, [&](platform::Event&) {
        EXPECT_EQ(b.bed.onDisk("music"), json(false)) << "written and flushed before the news";
    });
    b.data->setMusic(false);
    b.data->setFx(false);
    // 2 is already the default layout, yet both calls announce and the value is written. Callers
    // can't count on a controller event meaning a different value.
    b.data->setController(2);
    b.data->setController(2);
    EXPECT_EQ(b.shared, (Names{"musicChange", "fxChange", "controllerChange", "controllerChange"}));
    EXPECT_EQ(b.own, b.shared);
    EXPECT_EQ(b.bed.onDisk("fx"), json(false));
    EXPECT_EQ(b.bed.onDisk("cntrlr"), json(2));
}

TEST(GameData, SettingsAndProgressAreLoadedAtTheNextStart) {
    DataBed b;
    b.data->setMusic(false);
    b.data->setController(4);
    b.data->unlockNextLevel(0, 0);
    // Counting an attempt is followed by an explicit save, whereas the unlock above is expected to
    // persist without one.
    b.level(0, 0).incAttempts();
    b.level(0, 0).save();
    b.restart();
    EXPECT_FALSE(b.data->music());
    EXPECT_TRUE(b.data->fx());
    EXPECT_EQ(b.data->controller(), 4u);
    EXPECT_EQ(b.unlockedNames(), (Names{"c1", "l1", "l2"}));
    ASSERT_NE(b.level(0, 0).stats(), nullptr);
    EXPECT_EQ(b.level(0, 0).stats()->attempts(), 1u);
    // The record was cleared in restart() before the new data object loaded false and 4, so an
    // event caused by loading would appear here.
    EXPECT_TRUE(b.shared.empty()) << "loading announces nothing";
}

TEST(GameData, StoredValuesOfTheWrongTypeKeepTheirDefaultsAndAnyBadLayoutIsTheFirst) {
    struct Case {
        json cntrlr;
        std::uint32_t controller;
    };
    // A missing key gives layout 2, but a stored value that is unusable gives layout 1. Fractions
    // are cut, so 2.7 becomes 2; 0, 7 and -2 are out of range and become 1, as do text, booleans,
    // objects and null.
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{7, 1}, Case{-2, 1}, Case{2.7, 2},
                          Case{"3", 1}, Case{true, 1}, Case{json::object(), 1}, Case{nullptr, 1}}) {
        DataBed b;
        b.bed.store().set("cntrlr", c.cntrlr);
        b.bed.store().set("music", "off");
        b.bed.store().set("fx", 0);
        // Text in place of a boolean leaves c1 as declared, unlocked. The true for c2 is usable
        // and opens it, and the lock on l1 overrides its declaration, while the damaged l2 stays
        // locked. That leaves c1 and c2.
        b.bed.store().set("c1", "locked");
        b.bed.store().set("c2", true);
        b.bed.store().set("l1", json{{"lock", true}});
        b.bed.store().set("l2", "damaged");
        b.bed.store().flush();
        b.restart();
        EXPECT_EQ(b.data->controller(), c.controller) << c.cntrlr;
        EXPECT_TRUE(b.data->music());
        EXPECT_TRUE(b.data->fx());
        EXPECT_EQ(b.unlockedNames(), (Names{"c1", "c2"})) << "the rest still loads";
    }
}

// The search starts after the given level, runs to the end of the chapter and then goes on to the
// next chapter. From l3 with l4 already open it unlocks c2 and l5. From l5 it opens c3 and l6,
// although l2 and l3 are still locked behind it.
TEST(GameData, UnlockingSearchesForwardForTheFirstLockedLevel) {
    struct Case {
        const char* what;
        Names unlockedBefore;
        std::uint32_t chapter, level;
        Names unlockedAfter;
    };
    for (const Case& c : std::vector<Case>{
             {"next in the chapter", {}, 0, 0, {"c1", "l1", "l2"}},
             {"skips unlocked levels", {"l2"}, 0, 0, {"c1", "l1", "l2", "l3"}},
             {"across a group", {}, 0, 1, {"c1", "l1", "l3"}},
             {"last of a chapter opens the next", {}, 0, 2, {"c1", "l1", "c2", "l4"}},
             {"next chapter's first locked level", {"l4"}, 0, 2, {"c1", "l1", "c2", "l4", "l5"}},
             {"never searches back", {}, 1, 1, {"c1", "l1", "c3", "l6"}},
             {"nothing left locked",
              {"l2", "l3", "l4", "l5", "l6"},
              0,
              0,
              {"c1", "l1", "l2", "l3", "l4", "l5", "l6"}},
             {"past the last chapter", {}, 3, 0, {"c1", "l1"}},
         }) {
        DataBed b;
        // Unlocks levels directly, which leaves their chapters alone. In the case with nothing
        // left locked, c2 and c3 therefore stay closed: a chapter is not opened when the search
        // finds no locked level.
        for (std::uint32_t ch = 0; ch < b.data->numChapters(); ++ch)
            for (std::uint32_t l = 0; l < b.data->chapter(ch).numLevels(); ++l) {
                ILevel& level = b.level(ch, l);
                for (const auto& name : c.unlockedBefore)
                    if (level.getLevelID() == name)
                        level.setUnlocked(true);
            }
        b.data->unlockNextLevel(c.chapter, c.level);
        EXPECT_EQ(b.unlockedNames(), c.unlockedAfter) << c.what;
        // The unlocks must survive without a save call, both those made directly and the one made
        // by the search.
        b.restart();
        EXPECT_EQ(b.unlockedNames(), c.unlockedAfter) << c.what << ", after a restart";
    }
}

TEST(GameData, TotalsCountTheBestStarsAgainstThreePerLevel) {
    DataBed b;
    using Totals = std::array<std::uint32_t, 2>;
    // Six levels at three stars each give the 18; c1 has three levels and so 9, c2 has two and so
    // 6.
    EXPECT_EQ(b.data->readTotalCompasses(), (Totals{0, 18}));
    // The star table comes from the header, so it has to be parsed before the wins; without one a
    // win would earn a single star. With a limit of 145, three stars need 133 seconds left and two
    // need 115.
    for (ILevel* level : {&b.level(0, 0), &b.level(1, 1)})
        level->parseJSON(json::parse(R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})"));
    b.level(0, 0).updateStats(140, 0, 0, 0); // 3 stars
    b.level(0, 0).updateStats(0, 0, 0, 0);   // 1 star: the best stays 3
    b.level(1, 1).updateStats(120, 0, 1, 1); // 2 stars
    b.level(0, 1).incAttempts();             // statistics without a win
    // 3 from l1, 2 from l5 and 0 from l2, whose statistics exist but hold no win.
    EXPECT_EQ(b.data->readTotalCompasses(), (Totals{5, 18}));
    EXPECT_EQ(b.data->readTotalCompasses(0), (Totals{3, 9}));
    EXPECT_EQ(b.data->readTotalCompasses(1), (Totals{2, 6}));
    EXPECT_EQ(b.data->readTotalCompasses(5), (Totals{0, 0}));
}

TEST(GameData, ChaptersPastTheEndAreOneSharedEmptyChapter) {
    DataBed b;
    IChapter& five = b.data->chapter(5);
    // Index 3 is the first one past the end. Since the same object answers for any such index, its
    // address must not be used to tell chapters apart.
    EXPECT_EQ(&five, &b.data->chapter(100));
    EXPECT_EQ(&five, &b.data->chapter(3));
    EXPECT_EQ(five.numLevels(), 0u);
    EXPECT_FALSE(five.unlocked());
    EXPECT_TRUE(five.groups().empty());
    EXPECT_THROW(five.level(0), std::out_of_range);
}

TEST(GameData, VersionIsReadPartByPart) {
    DataBed b;
    // The parts are numbers, not digits: the last one is 10.
    EXPECT_EQ(b.data->version(), (std::vector<std::uint32_t>{1, 2, 10}));
    // Without a declaration and version the base class has no chapters, an empty final level and
    // version 1.0.0.
    GameData plain(*b.bed.stores, b.bed.shared);
    EXPECT_EQ(plain.version(), (std::vector<std::uint32_t>{1, 0, 0}));
    EXPECT_EQ(plain.numChapters(), 0u);
    EXPECT_EQ(plain.finalLevel(), "");
}

TEST(GameData, TheInstallDateSurvivesARunThatWritesNothingElse) {
    DataBed b;
    b.data->store().set("installDate", "1800000000000"); // no flush of its own
    b.restart();
    EXPECT_EQ(b.data->store().get("installDate"), json("1800000000000"));
}

// The constructor itself throws, before postConstruct() is called. Names must be unique across
// settings, chapters and levels because they share storage keys: a chapter "music" meets the
// setting, a level file c1.txt meets its chapter, and levels/a.txt and other/a.txt both shorten to
// "a".
TEST(GorvixData, AMalformedDeclarationIsRefusedWithItsReason) {
    GameDataTestBed bed;
    struct Case {
        const char* declaration;
        const char* reason;
    };
    for (Case c : {
             Case{R"({})", "\"chapters\""},
             Case{R"({"chapters":[{"groups":[]}]})", "\"name\""},
             Case{R"({"chapters":[{"name":"music","groups":[]}]})", "\"music\""},
             Case{R"({"chapters":[{"name":"c1","groups":[{"sound":"Wind","background":"b",
                   "levels":[{"source":"levels/c1.txt"}]}]}]})",
                  "\"c1\""},
             Case{R"({"chapters":[{"name":"c1","groups":[{"sound":"Wind","background":"b",
                   "levels":[{"source":"../l1.txt"}]}]}]})",
                  "unsafe"},
             Case{R"({"chapters":[{"name":"c1","groups":[{"sound":"Wind","background":"b",
                   "levels":[{"source":"levels/a.txt"},{"source":"other/a.txt"}]}]}]})",
                  "\"a\""},
         }) {
        try {
            GorvixData data(*bed.stores, bed.shared, json::parse(c.declaration));
            // A non-fatal failure, so the remaining declarations are still tried.
            ADD_FAILURE() << "accepted " << c.declaration;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
