/*
 * Builds the whole tree of chapters, groups and levels from JSON, checking each value as it is
 * read. Levels go into their group, groups into their chapter, and the finished list goes to the
 * base class at the end, so a malformed entry throws before any chapter is handed over. The
 * initial unlock flags are set before load(), which may then replace them with stored progress.
 * Error texts carry the position of the entry, such as "chapter 1 group 2 level 3".
 */
#include "games/gorvix/data/GorvixData.h"

#include "games/gorvix/data/Group.h"
#include "games/gorvix/data/Level.h"
#include "games/gorvix/utils/Helper.h"
#include "platform/core/JsonInput.h"
#include "platform/storage/FileNames.h"
#include "platform/storage/PackagedFiles.h"

#include <set>
#include <stdexcept>

namespace gorvix {

namespace {

// Never returns, so the checks below can go on to use an iterator or value right after calling it.
[[noreturn]] void malformed(const std::string& what) {
    throw std::runtime_error("chapter declaration: " + what);
}

// Requires the exact JSON type, so a null value fails just as a missing key does. The reference
// points into the given object and lives no longer than it.
const nlohmann::json& member(const nlohmann::json& object, const char* key,
                             nlohmann::json::value_t type, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || it->type() != type)
        malformed(where + " needs \"" + key + "\" of type " + nlohmann::json(type).type_name());
    return *it;
}

// A missing key gives empty text, but a key that is present must hold a string; even null is
// refused.
std::string optionalText(const nlohmann::json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return {};
    if (!it->is_string())
        malformed(where + ": \"" + key + "\" must be text");
    return it->get<std::string>();
}

// A missing key means false; a present one must be a real boolean, so 1 or "true" is refused.
bool optionalFlag(const nlohmann::json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return false;
    if (!it->is_boolean())
        malformed(where + ": \"" + key + "\" must be true or false");
    return it->get<bool>();
}

// Chapter names, level ids and settings share the one store: a clash would merge two records.
class StoreKeys {
public:
    // Starts with the keys already spoken for, so a chapter named "music" is refused like a
    // repeated name.
    StoreKeys()
        : m_keys{GameData::MUSIC_KEY, GameData::FX_KEY, GameData::CONTROLLER_KEY, "installDate",
                 Helper::LAST_LEVEL_DATA_KEY} {}
    // insert reports false when the key is already in the set, so one call both tests and reserves
    // it.
    void claim(const std::string& key, const std::string& where) {
        if (key.empty() || !m_keys.insert(key).second)
            malformed(where + ": store key \"" + key + "\" is empty or already used");
    }

private:
    std::set<std::string> m_keys;
};

} // namespace

GorvixData::GorvixData(platform::StoreRegistry& stores, platform::EventDispatcher& shared,
                       const nlohmann::json& declaration, std::string versionText)
    : GameData(stores, shared, std::move(versionText)) {
    using Type = nlohmann::json::value_t;
    if (!declaration.is_object())
        malformed("not an object");
    // One set serves the whole declaration, so a clash is found across chapters and between a
    // chapter name and a level id.
    StoreKeys keys;
    std::vector<std::unique_ptr<IChapter>> chapters;
    for (const auto& c : member(declaration, "chapters", Type::array, "the root")) {
        // The chapter is appended at the end of the pass, so the size plus one is its position
        // counted from 1.
        std::string where = "chapter " + std::to_string(chapters.size() + 1);
        if (!c.is_object())
            malformed(where + " is not an object");
        auto chapter = std::make_unique<Chapter>(store());
        chapter->setName(member(c, "name", Type::string, where).get<std::string>());
        keys.claim(chapter->name(), where);
        // The chapter has not been loaded yet, so this sets the flag in memory without writing it
        // to the store.
        chapter->setUnlocked(optionalFlag(c, "unlocked", where));

        std::vector<std::unique_ptr<IGroup>> groups;
        for (const auto& g : member(c, "groups", Type::array, where)) {
            std::string groupWhere = where + " group " + std::to_string(groups.size() + 1);
            if (!g.is_object())
                malformed(groupWhere + " is not an object");
            auto group = std::make_unique<Group>();
            group->setSound(member(g, "sound", Type::string, groupWhere).get<std::string>());
            group->setBackground(
                member(g, "background", Type::string, groupWhere).get<std::string>());
            std::vector<std::unique_ptr<ILevel>> levels;
            for (const auto& l : member(g, "levels", Type::array, groupWhere)) {
                std::string levelWhere = groupWhere + " level " + std::to_string(levels.size() + 1);
                if (!l.is_object())
                    malformed(levelWhere + " is not an object");
                std::string source =
                    member(l, "source", Type::string, levelWhere).get<std::string>();
                // Checked before the level is made, so a refused path never reaches Level.
                if (!platform::isSafeRelativePath(source))
                    malformed(levelWhere + ": unsafe file \"" + source + "\"");
                auto level = std::make_unique<Level>(store(), source);
                keys.claim(level->getLevelID(), levelWhere);
                level->setUnlocked(optionalFlag(l, "unlocked", levelWhere));
                level->setOnStartClass(optionalText(l, "onStartClass", levelWhere));
                // Any JSON value is accepted here, null included; without the key the setter is
                // not called.
                if (auto data = l.find("onStartData"); data != l.end())
                    level->setOnStartData(*data);
                level->setCompleteView(optionalText(l, "completeView", levelWhere));
                levels.push_back(std::move(level));
            }
            // The sound and background are set first: the chapter's refresh hands them down.
            group->setLevels(std::move(levels));
            groups.push_back(std::move(group));
        }
        // Must follow the filling of the groups, because the chapter takes its flat level list
        // from them at this moment.
        chapter->setGroups(std::move(groups));
        chapters.push_back(std::move(chapter));
    }
    setChapters(std::move(chapters));
}

// A missing file and text that does not parse both end in the same exception type as a bad entry,
// so the constructor receives parsed JSON, though its shape is still unchecked.
nlohmann::json GorvixData::readDeclaration(const platform::PackagedFiles& files) {
    auto text = files.readNow(DECLARATION_FILE);
    if (!text)
        malformed(std::string("cannot read ") + DECLARATION_FILE);
    auto parsed = platform::JsonInput::parse(*text);
    if (parsed.is_discarded())
        malformed(std::string(DECLARATION_FILE) + " is not JSON");
    return parsed;
}

} // namespace gorvix
