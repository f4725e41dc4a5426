// Who may enter what: every mover against every occupant, sideways and down.
#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/Goal.h"
#include "mobile/gameEngines/tileLabyrinth/model/MovingObject.h"

#include <gtest/gtest.h>

using enginetest::EngineRig;
using mobile::MovingObject;
using mobile::MyGameObject;

namespace {

// Occupants: the table's characters, plus O (an open door), E (an exit waiting for a ball) and
// W (an open exit).
struct Case {
    char mover;
    char occupant;
    bool sideways;
    bool down;
};

std::string name(char c) {
    switch (c) {
    case '!':
        return "dog";
    case 'S':
        return "monster";
    case 'o':
        return "boulder";
    case 's':
        return "bomb";
    case 'i':
        return "ball";
    case '#':
        return "wall";
    case '%':
        return "breakable";
    case 'd':
        return "closedDoor";
    case 'O':
        return "openDoor";
    case '.':
        return "sand";
    case '1':
        return "crystal";
    case 'l':
        return "lever";
    case 'E':
        return "idleExit";
    case 'W':
        return "openExit";
    default:
        return std::string(1, c);
    }
}

class Passability : public testing::TestWithParam<Case> {
protected:
    bool mayEnter(bool down) {
        const Case& c = GetParam();
        char occ = c.occupant == 'O'                          ? 'd'
                   : (c.occupant == 'E' || c.occupant == 'W') ? 'v'
                                                              : c.occupant;
        // The ball in the corner keeps an exit waiting; on the bottom row it stays put.
        char corner = c.occupant == 'E' ? 'i' : ' ';
        std::vector<std::string> rows;
        if (down)
            rows = {std::string{c.mover, ' ', ' '}, std::string{occ, ' ', ' '},
                    std::string{'#', ' ', corner}};
        else
            rows = {std::string{c.mover, occ, ' '}, "## ", std::string{' ', ' ', corner}};
        rig.world.build(rows);
        rig.world.start();
        if (c.occupant == 'O') {
            auto door = rig.world.first<gorvix::Door>();
            door->updateVisual();
            door->animEndHandler(); // the end of its opening animation
            EXPECT_EQ(door->state(), "open");
        }
        auto mover = rig.world.at<MovingObject>(0, 0);
        EXPECT_TRUE(mover);
        int tx = down ? 0 : 1, ty = down ? 1 : 0;
        return mover->checkCanEnterCB(*rig.world.grid()->getEl(tx, ty),
                                      down ? MyGameObject::DIR_DOWN : MyGameObject::DIR_RIGHT);
    }
    EngineRig rig;
};

TEST_P(Passability, Sideways) {
    EXPECT_EQ(mayEnter(false), GetParam().sideways);
}
TEST_P(Passability, Down) {
    EXPECT_EQ(mayEnter(true), GetParam().down);
}

std::vector<Case> allCases() {
    std::vector<Case> cases = {
        // The dog digs, works levers, pushes sideways, meets monsters, walks down into an
        // open exit.
        {'!', '#', false, false},
        {'!', '%', false, false},
        {'!', 'd', false, false},
        {'!', 'O', true, true},
        {'!', '.', true, true},
        {'!', '1', true, true},
        {'!', 'l', true, true},
        {'!', 'E', false, false},
        {'!', 'W', false, true},
        {'!', 'o', true, false},
        {'!', 's', true, false},
        {'!', 'i', true, false},
        {'!', 'S', true, true},
        // Monsters walk over levers and open doors and into the dog.
        {'S', '#', false, false},
        {'S', '%', false, false},
        {'S', 'd', false, false},
        {'S', 'O', true, true},
        {'S', '.', false, false},
        {'S', '1', false, false},
        {'S', 'l', true, true},
        {'S', 'E', false, false},
        {'S', 'W', false, true},
        {'S', 'o', false, false},
        {'S', '!', true, true},
        {'S', 'S', false, false},
    };
    // Falling pieces: only open doors, and exits from above (a ball always, others when open).
    for (char m : {'o', 's', 'i'})
        for (Case c : std::vector<Case>{{m, '#', false, false},
                                        {m, '%', false, false},
                                        {m, 'd', false, false},
                                        {m, 'O', true, true},
                                        {m, '.', false, false},
                                        {m, '1', false, false},
                                        {m, 'l', false, false},
                                        {m, 'E', false, m == 'i'},
                                        {m, 'W', false, true},
                                        {m, 'o', false, false},
                                        {m, '!', false, false},
                                        {m, 'S', false, false}})
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, Passability, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return name(info.param.mover) + "_into_" + name(info.param.occupant);
                         });

} // namespace
