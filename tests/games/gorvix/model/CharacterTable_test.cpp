/*
 * Holds the expected outcome for every level character in one table and runs the same test on each
 * row. A run builds a level of one cell, then follows the piece from its class to its visual map,
 * its atlas and finally the bitmap rectangle it draws. A separate test compares the number of rows
 * with the game's own map, so a character cannot be added there without a row here.
 */
#include "support/WorldTestBed.h"

#include "games/gorvix/model/Ball.h"
#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Crystal.h"
#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/GameObjectsMap.h"
#include "games/gorvix/model/Goal.h"
#include "games/gorvix/model/Kitty.h"
#include "games/gorvix/model/Lever.h"
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/Stinger.h"
#include "games/gorvix/model/UnbreakableTile.h"
#include "games/gorvix/model/view/VisualMaps/EntBlueBall.h"
#include "games/gorvix/model/view/VisualMaps/EntBlueExit.h"
#include "games/gorvix/model/view/VisualMaps/EntBomb.h"
#include "games/gorvix/model/view/VisualMaps/EntDirtExit.h"
#include "games/gorvix/model/view/VisualMaps/EntDoor.h"
#include "games/gorvix/model/view/VisualMaps/EntDrago.h"
#include "games/gorvix/model/view/VisualMaps/EntIronOre.h"
#include "games/gorvix/model/view/VisualMaps/EntKitty.h"
#include "games/gorvix/model/view/VisualMaps/EntKivo.h"
#include "games/gorvix/model/view/VisualMaps/EntLavaExit.h"
#include "games/gorvix/model/view/VisualMaps/EntLever.h"
#include "games/gorvix/model/view/VisualMaps/EntStatic.h"
#include "games/gorvix/model/view/VisualMaps/EntStingy.h"
#include "games/gorvix/model/view/VisualMaps/EntYellowBall.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/ISpriteSheetCache.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <typeindex>
#include <variant>

using worldtest::WorldTestBed;

namespace {

/// One row of the game's character table as a level builds it: the piece's class, its visual
/// map, the atlas its first state shows and, for static cells, the frames it picks from.
struct Row {
    char character;
    // Compared with the piece's dynamic type, so a class derived from the expected one does not
    // match.
    std::type_index type;
    // Compared by address: the sprite must use the very object that description() returns, not an
    // equal copy.
    const mobile::VisualMap* map;
    const char* atlas;
    // Empty for pieces that animate. Otherwise the piece must have fixed on one of these names,
    // whichever it picked.
    std::vector<std::string> frames;
};

// GoogleTest prints a failing parameter through this operator, so a message shows the character
// and not the raw bytes of the row.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "'" << r.character << "'";
}

template <class T> std::type_index type() {
    return std::type_index(typeid(T));
}

// Lists the variants of a static cell: "u_blue" gives "u_blue_1", "u_blue_2" and "u_blue_3".
std::vector<std::string> three(const std::string& stem) {
    return {stem + "_1", stem + "_2", stem + "_3"};
}

// The 24 rows written out and the 16 crystal rows from the loop make the 40 characters that the
// count test expects.
std::vector<Row> table() {
    using namespace gorvix;
    // All static cells share this one visual map and the "static/idle" atlas, so it is the frame
    // names that tell their looks apart.
    const auto* still = &EntStatic::description();
    std::vector<Row> rows{
        {'!', type<Player>(), &EntKivo::description(), "kivo/idle", {}},
        {'S', type<Stinger>(), &EntStingy::description(), "stingy/idle", {}},
        {'D', type<Stinger>(), &EntDrago::description(), "drago/idle", {}},
        {'K', type<Kitty>(), &EntKitty::description(), "kitty/idle", {}},
        {'#', type<UnbreakableTile>(), still, "static/idle", three("u_blue")},
        {'$', type<UnbreakableTile>(), still, "static/idle", three("u_yellow")},
        {'@', type<UnbreakableTile>(), still, "static/idle", three("u_lava")},
        {'%', type<BreakableTile>(), still, "static/idle", three("b_blue")},
        {'^', type<BreakableTile>(), still, "static/idle", three("b_yellow")},
        {'&', type<BreakableTile>(), still, "static/idle", three("b_lava")},
        {'.', type<Sand>(), still, "static/idle", three("s_blue")},
        {',', type<Sand>(), still, "static/idle", three("s_yellow")},
        {'/', type<Sand>(), still, "static/idle", three("s_lava")},
        {'9', type<Sand>(), still, "static/idle", {"s1"}},
        {'0', type<Sand>(), still, "static/idle", {"s2"}},
        {'o', type<ForcedObject>(), &EntBlueBall::description(), "blue_ball/idle", {}},
        {'c', type<ForcedObject>(), &EntYellowBall::description(), "yellow_ball/idle", {}},
        {'s', type<Bomb>(), &EntBomb::description(), "bomb/idle", {}},
        {'i', type<Ball>(), &EntIronOre::description(), "iron_ball/idle", {}},
        {'l', type<Lever>(), &EntLever::description(), "lever/off", {}},
        {'d', type<Door>(), &EntDoor::description(), "door/closed", {}},
        {'v', type<Goal>(), &EntBlueExit::description(), "exit/blue_idle", {}},
        {'u', type<Goal>(), &EntDirtExit::description(), "exit/dirt_idle", {}},
        {'w', type<Goal>(), &EntLavaExit::description(), "exit/lava_idle", {}},
    };
    // The two strings run in parallel, and the position gives the frame number: at i = 2, '3'
    // shows "c3" and 'R' shows "c3a". The digits '9' and '0' are not crystals but sand, and have
    // their rows above.
    const std::string crystals = "12345678", seconds = "QWRTYUIO";
    for (int i = 0; i < 8; ++i) {
        std::string n = std::to_string(i + 1);
        rows.push_back({crystals[i], type<Crystal>(), still, "static/idle", {"c" + n}});
        rows.push_back({seconds[i], type<Crystal>(), still, "static/idle", {"c" + n + "a"}});
    }
    return rows;
}

class CharacterTable : public testing::TestWithParam<Row> {};

} // namespace

// The set removes repeated characters, so a row entered twice cannot make up for one that is
// absent.
TEST(CharacterTableRows, CoverTheWholeTable) {
    std::set<char> characters;
    for (const Row& row : table())
        characters.insert(row.character);
    EXPECT_EQ(characters.size(), 40u);
    EXPECT_EQ(gorvix::GameObjectsMap::idToClass().size(), 40u);
}

TEST_P(CharacterTable, BuildsItsClassVisualMapAndFirstFrame) {
    const Row& row = GetParam();
    WorldTestBed bed;
    bed.build({std::string(1, row.character)});
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(bed.world.objects().size(), 1u);
    const auto& piece = bed.world.objects().front();
    EXPECT_EQ(std::type_index(typeid(*piece)), row.type);
    auto* sprite = dynamic_cast<mobile::GameVisual*>(piece->visual());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(&sprite->visualMap(), row.map);
    auto sheet = bed.view().spriteSheetCache()->getSpriteSheetData(row.atlas);
    // Has to come before the comparison below: if both the cache and the sprite had no sheet, two
    // null pointers would count as equal.
    ASSERT_NE(sheet, nullptr) << row.atlas;
    EXPECT_EQ(sprite->anim().sheet, sheet);

    // The frame on screen: the chosen variant of a static cell, else the atlas's first frame.
    mobile::SpriteSheetData::Frame shown;
    // For '!' the list is empty, so no frame may be fixed and the atlas's first frame is expected.
    // For '#' the sprite must have fixed one of the three "u_blue" names, and that frame is looked
    // up in the sheet.
    if (row.frames.empty()) {
        EXPECT_FALSE(sprite->fixedFrame());
        shown = sheet->frames().front();
    } else {
        // An ASSERT, since the optional is dereferenced in the lines that follow.
        ASSERT_TRUE(sprite->fixedFrame());
        EXPECT_NE(std::find(row.frames.begin(), row.frames.end(), *sprite->fixedFrame()),
                  row.frames.end());
        shown = sheet->frameByName(*sprite->fixedFrame());
    }
    // Catches a frame name that the atlas does not contain, before the frame is dereferenced at
    // the end.
    ASSERT_TRUE(shown);
    // The drawing commands are variants; get_if gives null for the other kinds, so just the bitmap
    // draws are collected. There must be exactly one, cut from the expected rectangle of the
    // sheet's texture.
    std::vector<platform::Graphics::DrawBitmapRect> drawn;
    for (const auto& command : sprite->shape().graphics().commands())
        if (auto* d = std::get_if<platform::Graphics::DrawBitmapRect>(&command))
            drawn.push_back(*d);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].texture, sheet->bitmapData());
    EXPECT_EQ(drawn[0].src, shown->texture);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, CharacterTable, testing::ValuesIn(table()),
                         [](const testing::TestParamInfo<Row>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // character code stands in for the character: '#' becomes "c35". The
                             // codes also keep 's' and 'S' apart.
                             return "c" + std::to_string(int(info.param.character));
                         });
