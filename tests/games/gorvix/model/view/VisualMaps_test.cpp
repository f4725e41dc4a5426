/*
 * Checks the tables that lead from a map character to a picture. A character finds its entry,
 * which names a visual map and may list fixed frames; the visual map leads from a state to an
 * animation, through mirrored references where needed; and the animation names an atlas that the
 * cache loads. Most tests look at one of these steps on its own, with expected values written out.
 * The atlas test walks the whole table against the real asset files, so a new entry is covered
 * there without a change to the test.
 */
#include "games/gorvix/model/GameObjectsMap.h"
#include "games/gorvix/model/view/SpriteSheetCache.h"
#include "games/gorvix/model/view/VisualMaps/EntBlueBall.h"
#include "games/gorvix/model/view/VisualMaps/EntBlueExit.h"
#include "games/gorvix/model/view/VisualMaps/EntBomb.h"
#include "games/gorvix/model/view/VisualMaps/EntDirtExit.h"
#include "games/gorvix/model/view/VisualMaps/EntDoor.h"
#include "games/gorvix/model/view/VisualMaps/EntDrago.h"
#include "games/gorvix/model/view/VisualMaps/EntEffects.h"
#include "games/gorvix/model/view/VisualMaps/EntIronOre.h"
#include "games/gorvix/model/view/VisualMaps/EntKitty.h"
#include "games/gorvix/model/view/VisualMaps/EntKivo.h"
#include "games/gorvix/model/view/VisualMaps/EntLavaExit.h"
#include "games/gorvix/model/view/VisualMaps/EntLever.h"
#include "games/gorvix/model/view/VisualMaps/EntStatic.h"
#include "games/gorvix/model/view/VisualMaps/EntStingy.h"
#include "games/gorvix/model/view/VisualMaps/EntYellowBall.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace gorvix;
using mobile::GameVisual;
using mobile::VisualMap;

namespace {

// One state looked up in one visual map, with the animation id and mirroring expected. The map
// name serves only to label failures.
struct Resolution {
    const char* map;
    const VisualMap* visualMap;
    const char* state;
    const char* id;
    bool mirrored;
};

} // namespace

// A state either holds an animation or refers to another state, perhaps mirrored. Looking up
// "right" for kivo thus ends at the id "kivo/left" with the mirror flag set.
TEST(VisualMaps, StatesResolveToTheirAnimationWithMirrorsAccumulated) {
    const std::vector<Resolution> cases = {
        {"kivo", &EntKivo::description(), "idle", "kivo/idle", false},
        {"kivo", &EntKivo::description(), "right", "kivo/left", true},
        {"kivo", &EntKivo::description(), "up", "kivo/left", false},
        {"kivo", &EntKivo::description(), "down", "kivo/left", true},
        {"stingy", &EntStingy::description(), "up", "stingy/idle", true},
        {"stingy", &EntStingy::description(), "down", "stingy/idle", false},
        {"drago", &EntDrago::description(), "right", "drago/idle", true},
        {"kitty", &EntKitty::description(), "down", "kitty/left", true},
        {"blue ball", &EntBlueBall::description(), "right", "blue_ball/left", true},
        {"yellow ball", &EntYellowBall::description(), "down", "yellow_ball/idle", false},
        {"bomb", &EntBomb::description(), "right", "bomb/idle", true},
        // The bomb has no "up": the first entry shows.
        {"bomb", &EntBomb::description(), "up", "bomb/idle", false},
        {"iron ball", &EntIronOre::description(), "right", "iron_ball/left", true},
        {"iron ball", &EntIronOre::description(), "splash", "iron_ball/splash", false},
        {"lever", &EntLever::description(), "turnON", "lever/turnon", false},
        {"lever", &EntLever::description(), "turnOFF", "lever/turnoff", false},
        {"door", &EntDoor::description(), "opening", "door/opening", false},
        {"blue exit", &EntBlueExit::description(), "idle", "exit/blue_idle", false},
        {"dirt exit", &EntDirtExit::description(), "exit", "exit/dirt_exit", false},
        {"lava exit", &EntLavaExit::description(), "win", "exit/lava_win", false},
        {"blue exit", &EntBlueExit::description(), "win", "exit/blue_win", false},
        {"static", &EntStatic::description(), "whatever", "static/idle", false},
        {"effects", &EntEffects::description(), "die", "effects/explode", false},
    };
    for (const Resolution& c : cases) {
        // Starts as true so that the cases expecting false prove that the lookup sets the flag
        // itself and does not build on the caller's value.
        bool mirrored = true;
        const auto* entry = GameVisual::resolve(*c.visualMap, c.state, mirrored);
        ASSERT_TRUE(entry) << c.map << " " << c.state;
        EXPECT_EQ(entry->id, c.id) << c.map << " " << c.state;
        EXPECT_EQ(mirrored, c.mirrored) << c.map << " " << c.state;
    }
}

// "down" refers to "right" with a mirror and "right" to "left" with another, so the flag flips
// twice and ends false.
TEST(VisualMaps, TwoMirrorsCancelAndAnEmptyMapGivesNothing) {
    VisualMap map{{
        {"left", mobile::VisualMapEntry::anim("x/left", "", "", true, 128, 128)},
        {"right", mobile::VisualMapEntry::map("left", true)},
        {"down", mobile::VisualMapEntry::map("right", true)},
    }};
    bool mirrored = true;
    EXPECT_EQ(GameVisual::resolve(map, "down", mirrored)->id, "x/left");
    EXPECT_FALSE(mirrored);
    // Null is the answer only for a map without entries; with entries, an unknown state falls back
    // to the first one, as the bomb's "up" does.
    EXPECT_EQ(GameVisual::resolve(VisualMap{}, "idle", mirrored), nullptr);
}

TEST(VisualMaps, LoopingAndNominalSizesAreThoseOfTheAtlases) {
    // The lookup needs somewhere to put the mirror flag; its value is not checked in this test.
    bool m = false;
    EXPECT_FALSE(GameVisual::resolve(EntIronOre::description(), "left", m)->looping);
    EXPECT_TRUE(GameVisual::resolve(EntIronOre::description(), "idle", m)->looping);
    EXPECT_EQ(GameVisual::resolve(EntStatic::description(), "idle", m)->w, 126u);
    EXPECT_EQ(GameVisual::resolve(EntEffects::description(), "explode", m)->h, 256u);
    EXPECT_TRUE(GameVisual::resolve(EntBlueExit::description(), "win", m)->looping);
    EXPECT_FALSE(GameVisual::resolve(EntBlueExit::description(), "exit", m)->looping);
}

TEST(VisualMaps, EveryAtlasFileIsShippedAndTheTurnsHaveMoreThanOneFrame) {
    SpriteSheetCache cache(GORVIX_SOURCE_ASSETS);
    // Animations that must have at least two frames. An id missing from this set passes with a
    // single frame, so a new turning or bursting animation has to be added here.
    std::set<std::string> multiFrame = {"lever/turnon",    "lever/turnoff",   "door/opening",
                                        "exit/blue_exit",  "exit/dirt_exit",  "exit/lava_exit",
                                        "effects/explode", "iron_ball/splash"};
    for (const auto& [c, entry] : GameObjectsMap::idToClass())
        for (const auto& [state, e] : entry.v->animations) {
            // A reference to another state has no atlas of its own; the state it leads to is
            // visited in the same loop.
            if (e.isMapping())
                continue;
            auto atlas = cache.createSpriteSheetData(e.xml, e.bmp, e.id);
            ASSERT_TRUE(atlas->bitmapData()) << e.id;
            EXPECT_GT(atlas->totalFrames(), multiFrame.count(e.id) ? 1u : 0u) << e.id;
        }
    // Each fixed frame of the table is a frame of the static atlas.
    auto statics = cache.getSpriteSheetData("static/idle");
    // The lookup by id finds only what is already cached, so this depends on the loop above having
    // loaded the static atlas.
    ASSERT_TRUE(statics);
    for (const auto& [c, entry] : GameObjectsMap::idToClass())
        for (const auto& name : GameObjectsMap::frameList(entry))
            EXPECT_TRUE(statics->frameByName(name)) << c << " " << name;
}

TEST(SpriteSheetCache, OneAtlasPerIdUntilCleared) {
    SpriteSheetCache cache(GORVIX_SOURCE_ASSETS);
    auto a = cache.createSpriteSheetData(EntBlueExit::xmlWin, EntBlueExit::pngWin, "exit/blue_win");
    // The id alone is the key: these files do not exist, but the id is already cached and the
    // paths are never read.
    auto b = cache.createSpriteSheetData("elsewhere.xml", "elsewhere.png", "exit/blue_win");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->disposableData());
    // An empty id bypasses the cache: the atlas is a separate one, marked as disposable, and the
    // size below stays at 1.
    auto loose = cache.createSpriteSheetData(EntBlueExit::xmlWin, EntBlueExit::pngWin, "");
    EXPECT_NE(loose, a);
    EXPECT_TRUE(loose->disposableData());
    EXPECT_EQ(cache.size(), 1u);
    cache.clearCache();
    // Clearing disposes the shared atlases themselves, so one obtained earlier cannot be used
    // afterwards and has to be requested again.
    EXPECT_TRUE(a->disposed());
    EXPECT_EQ(cache.getSpriteSheetData("exit/blue_win"), nullptr);
    EXPECT_NE(
        cache.createSpriteSheetData(EntBlueExit::xmlWin, EntBlueExit::pngWin, "exit/blue_win"), a);
}

TEST(GameObjectsMap, EveryCharacterOfTheGameAndNoOther) {
    const std::string known = "!SDK#$@%^&.,/90"
                              "12345678QWRTYUIO"
                              "ocsildvuw";
    // The string above holds 40 different characters. With the size equal to 40 and each of them
    // found, the table can have no other key.
    EXPECT_EQ(GameObjectsMap::idToClass().size(), 40u);
    for (char c : known)
        EXPECT_TRUE(GameObjectsMap::find(std::string(1, c))) << c;
    for (const char* other : {" ", "E", "x", "O!", ""})
        EXPECT_EQ(GameObjectsMap::find(other), nullptr) << other;
    // Upper and lower case are separate keys with different visual maps, so a level's letters must
    // keep their case.
    EXPECT_NE(GameObjectsMap::find("s")->v, GameObjectsMap::find("S")->v);
}

TEST(GameObjectsMap, FrameListsAreSplitAndTrimmed) {
    EXPECT_EQ(GameObjectsMap::frameList(*GameObjectsMap::find("#")),
              (std::vector<std::string>{"u_blue_1", "u_blue_2", "u_blue_3"}));
    EXPECT_EQ(GameObjectsMap::frameList(*GameObjectsMap::find("Q")),
              (std::vector<std::string>{"c1a"}));
    // An entry without a frame list gives an empty list, not one empty name.
    EXPECT_TRUE(GameObjectsMap::frameList(*GameObjectsMap::find("!")).empty());
    GameObjectsMap::Entry entry{nullptr, nullptr, std::string(" a ,b,  c")};
    EXPECT_EQ(GameObjectsMap::frameList(entry), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(GameObjectsMap, AStaticCellPicksOneVariantForLife) {
    // One draw for each visual: 0.0, 0.5 and 0.99 fall in the first, second and last third of the
    // three names. A visual that drew twice would use up the script too fast and change the picks.
    platform::ScriptedRandom random({0.0, 0.5, 0.99});
    auto frames = GameObjectsMap::frameList(*GameObjectsMap::find("%"));
    std::vector<std::string> picked;
    for (int i = 0; i < 3; ++i) {
        GameVisual v(EntStatic::description(), 60, 60, 0, frames, &random);
        // A visual without a fixed frame adds an empty name, which then shows up in the comparison
        // below.
        picked.push_back(v.fixedFrame().value_or(""));
    }
    EXPECT_EQ(picked, (std::vector<std::string>{"b_blue_1", "b_blue_2", "b_blue_3"}));
}
