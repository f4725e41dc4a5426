#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mobile {
class MyGameObject;
struct VisualMap;
} // namespace mobile

namespace gorvix {

/// The grid's character table: which piece a level character makes, the visual map it is drawn
/// with and, for static cells, the frame variants one of which each cell shows. Characters not in
/// the table (the blank among them) leave the cell empty. Case matters: `s` is a bomb, `S` a
/// wandering monster.
class GameObjectsMap {
public:
    struct Entry {
        /// Makes the piece.
        std::function<std::shared_ptr<mobile::MyGameObject>()> g;
        const mobile::VisualMap* v;
        /// Frame names separated by commas.
        std::optional<std::string> f;
    };

    GameObjectsMap() = delete;

    static const std::map<std::string, Entry>& idToClass();
    /// The entry of a one-character string, or null.
    static const Entry* find(const std::string& character);
    /// The frame list of an entry split at commas with blanks trimmed; empty without one.
    static std::vector<std::string> frameList(const Entry& entry);
};

} // namespace gorvix
