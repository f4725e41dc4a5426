/*
 * Turns a level character into the recipe for a piece: a factory, a visual map and, for some, a
 * list of frame names. MyWorld::createObject() looks the character up with find(), calls the
 * factory and gives the sprite the names from frameList(). The table is shared by all callers and
 * handed out as const.
 */
#include "games/gorvix/model/GameObjectsMap.h"

#include "games/gorvix/model/Ball.h"
#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Crystal.h"
#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/Goal.h"
#include "games/gorvix/model/Kitty.h"
#include "games/gorvix/model/Lever.h"
#include "games/gorvix/model/Player.h"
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

#include <sstream>

namespace gorvix {

namespace {

// Each instantiation is a plain function for one class, so a table row can name the class it
// builds. The piece comes out unbound and takes no part in a world until its init() is called, as
// createObject() does.
template <class T> std::shared_ptr<mobile::MyGameObject> make() {
    return std::make_shared<T>();
}

} // namespace

const std::map<std::string, GameObjectsMap::Entry>& GameObjectsMap::idToClass() {
    // Built once, on the first call, so the entry pointers that find() returns stay valid
    // afterwards. The rows store the addresses of what description() returns, so those objects
    // must live as long as the table. Of two rows with the same character the map keeps just one
    // and gives no message, so a new piece needs an unused character. Rows may share a class and
    // differ only in look, as "o" and "c" do.
    static const std::map<std::string, Entry> table{
        {"!", {make<Player>, &EntKivo::description(), std::nullopt}},
        {"S", {make<Stinger>, &EntStingy::description(), std::nullopt}},
        {"D", {make<Stinger>, &EntDrago::description(), std::nullopt}},
        {"K", {make<Kitty>, &EntKitty::description(), std::nullopt}},
        {"#", {make<UnbreakableTile>, &EntStatic::description(), "u_blue_1, u_blue_2, u_blue_3"}},
        {"$",
         {make<UnbreakableTile>, &EntStatic::description(), "u_yellow_1, u_yellow_2, u_yellow_3"}},
        {"@", {make<UnbreakableTile>, &EntStatic::description(), "u_lava_1, u_lava_2, u_lava_3"}},
        {"%", {make<BreakableTile>, &EntStatic::description(), "b_blue_1, b_blue_2, b_blue_3"}},
        {"^",
         {make<BreakableTile>, &EntStatic::description(), "b_yellow_1, b_yellow_2, b_yellow_3"}},
        {"&", {make<BreakableTile>, &EntStatic::description(), "b_lava_1, b_lava_2, b_lava_3"}},
        {".", {make<Sand>, &EntStatic::description(), "s_blue_1, s_blue_2, s_blue_3"}},
        {",", {make<Sand>, &EntStatic::description(), "s_yellow_1, s_yellow_2, s_yellow_3"}},
        {"/", {make<Sand>, &EntStatic::description(), "s_lava_1, s_lava_2, s_lava_3"}},
        {"9", {make<Sand>, &EntStatic::description(), "s1"}},
        {"0", {make<Sand>, &EntStatic::description(), "s2"}},
        {"1", {make<Crystal>, &EntStatic::description(), "c1"}},
        {"2", {make<Crystal>, &EntStatic::description(), "c2"}},
        {"3", {make<Crystal>, &EntStatic::description(), "c3"}},
        {"4", {make<Crystal>, &EntStatic::description(), "c4"}},
        {"5", {make<Crystal>, &EntStatic::description(), "c5"}},
        {"6", {make<Crystal>, &EntStatic::description(), "c6"}},
        {"7", {make<Crystal>, &EntStatic::description(), "c7"}},
        {"8", {make<Crystal>, &EntStatic::description(), "c8"}},
        {"Q", {make<Crystal>, &EntStatic::description(), "c1a"}},
        {"W", {make<Crystal>, &EntStatic::description(), "c2a"}},
        {"R", {make<Crystal>, &EntStatic::description(), "c3a"}},
        {"T", {make<Crystal>, &EntStatic::description(), "c4a"}},
        {"Y", {make<Crystal>, &EntStatic::description(), "c5a"}},
        {"U", {make<Crystal>, &EntStatic::description(), "c6a"}},
        {"I", {make<Crystal>, &EntStatic::description(), "c7a"}},
        {"O", {make<Crystal>, &EntStatic::description(), "c8a"}},
        {"o", {make<ForcedObject>, &EntBlueBall::description(), std::nullopt}},
        {"c", {make<ForcedObject>, &EntYellowBall::description(), std::nullopt}},
        {"s", {make<Bomb>, &EntBomb::description(), std::nullopt}},
        {"i", {make<Ball>, &EntIronOre::description(), std::nullopt}},
        {"l", {make<Lever>, &EntLever::description(), std::nullopt}},
        {"d", {make<Door>, &EntDoor::description(), std::nullopt}},
        {"v", {make<Goal>, &EntBlueExit::description(), std::nullopt}},
        {"u", {make<Goal>, &EntDirtExit::description(), std::nullopt}},
        {"w", {make<Goal>, &EntLavaExit::description(), std::nullopt}},
    };
    return table;
}

const GameObjectsMap::Entry* GameObjectsMap::find(const std::string& character) {
    const auto& table = idToClass();
    // The whole string is compared, so an empty or longer string finds nothing either, and
    // createObject() then makes no piece.
    auto it = table.find(character);
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> GameObjectsMap::frameList(const Entry& entry) {
    std::vector<std::string> names;
    // Pieces without a frame list get an empty vector, not a vector holding one empty name.
    if (!entry.f)
        return names;
    std::stringstream in(*entry.f);
    std::string name;
    // A comma at the very end adds no name, as nothing is left to read: "a," gives just "a". Two
    // commas in a row do add an empty name between them.
    while (std::getline(in, name, ',')) {
        auto first = name.find_first_not_of(" \t");
        auto last = name.find_last_not_of(" \t");
        // For " s_blue_2" the first kept character is at 1 and the last at 8, so 8 characters are
        // taken. A name of blanks alone becomes an empty string and keeps its place in the list.
        names.push_back(first == std::string::npos ? std::string()
                                                   : name.substr(first, last - first + 1));
    }
    return names;
}

} // namespace gorvix
