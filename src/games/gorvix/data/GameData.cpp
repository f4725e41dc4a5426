/*
 * Holds the settings and chapters in memory and writes settings through to the main store. A
 * setter updates its field, stores and flushes the value, and then announces it, so listeners find
 * the new value already in place. load() assigns the fields directly, which is why reading causes
 * neither writes nor events. The chapters come from a derived class through setChapters and must
 * be there before load() for their progress to be read.
 */
#include "games/gorvix/data/GameData.h"

#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/events/GameDataEvent.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/utils/JsonValues.h"
#include "platform/storage/StoreRegistry.h"

#include <charconv>

namespace gorvix {

// The empty chapter takes m_store, so m_store must stay declared before it: members are
// initialised in declaration order.
GameData::GameData(platform::StoreRegistry& stores, platform::EventDispatcher& shared,
                   std::string versionText)
    : m_stores(stores), m_store(stores.open(STORE_NAME)), m_shared(shared),
      m_emptyChapter(std::make_unique<Chapter>(m_store)), m_versionText(std::move(versionText)) {}

void GameData::setChapters(std::vector<std::unique_ptr<IChapter>> chapters) {
    m_chapters = std::move(chapters);
}

IChapter& GameData::chapter(std::uint32_t i) const {
    return i < m_chapters.size() ? *m_chapters[i] : *m_emptyChapter;
}

// Listeners on this object hear the change before those on the shared dispatcher.
void GameData::announce(const char* type) {
    dispatchEvent(platform::Event(type));
    m_shared.dispatchEvent(GameDataEvent(type));
}

// Unlike the two flags, an unchanged layout is stored and announced again.
void GameData::setController(std::uint32_t controller) {
    m_controller = controller;
    m_store.set(CONTROLLER_KEY, controller);
    m_store.flush();
    announce(GameDataEvent::CONTROLLER_CHANGE);
}

void GameData::setMusic(bool music) {
    changeFlag(m_music, music, MUSIC_KEY, GameDataEvent::MUSIC_CHANGE);
}

void GameData::setFx(bool fx) {
    changeFlag(m_fx, fx, FX_KEY, GameDataEvent::FX_CHANGE);
}

void GameData::changeFlag(bool& field, bool value, const char* key, const char* type) {
    if (field == value)
        return;
    field = value;
    m_store.set(key, value);
    m_store.flush();
    announce(type);
}

// Empty when there are no chapters or the last one has no levels; the second check also keeps
// numLevels() - 1 from wrapping below zero.
std::string GameData::finalLevel() const {
    if (m_chapters.empty())
        return {};
    const IChapter& last = *m_chapters.back();
    return last.numLevels() == 0 ? std::string() : last.level(last.numLevels() - 1).getLevelID();
}

// Each level counts for three possible stars. Three levels with bests of 3 and 2 and one without
// stats give {5, 9}. A negative index sums all chapters; one past the end reaches the empty
// chapter and gives {0, 0}.
std::array<std::uint32_t, 2> GameData::readTotalCompasses(int chapterIndex) const {
    std::array<std::uint32_t, 2> totals{0, 0};
    auto add = [&totals](const IChapter& c) {
        for (std::uint32_t i = 0; i < c.numLevels(); ++i) {
            if (const LevelStats* stats = c.level(i).stats())
                totals[0] += stats->bestMilestone();
        }
        totals[1] += 3 * c.numLevels();
    };
    if (chapterIndex < 0) {
        for (const auto& c : m_chapters)
            add(*c);
    } else {
        add(chapter(static_cast<std::uint32_t>(chapterIndex)));
    }
    return totals;
}

// Parsed on first use and kept. For "1.2.10" the dots at 1 and 3 cut the text into "1", "2" and
// "10".
const std::vector<std::uint32_t>& GameData::version() const {
    if (!m_version) {
        std::vector<std::uint32_t> parts;
        size_t start = 0;
        for (;;) {
            size_t dot = m_versionText.find('.', start);
            std::string_view part(m_versionText.data() + start,
                                  (dot == std::string::npos ? m_versionText.size() : dot) - start);
            // from_chars leaves the value alone when it finds no number or one too large, so such
            // a part counts as 0: "1.x.3" gives 1, 0, 3.
            std::uint32_t value = 0;
            std::from_chars(part.data(), part.data() + part.size(), value);
            parts.push_back(value);
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        m_version = std::move(parts);
    }
    return *m_version;
}

void GameData::unlockNextLevel(std::uint32_t chapterIndex, std::uint32_t levelIndex) {
    // Widened to 64 bits so that adding one to the largest index cannot wrap to 0. Later chapters
    // start from level 0: after level 9 of a ten-level chapter, from is 10, the inner loop is
    // skipped and the search moves on.
    std::uint64_t from = std::uint64_t(levelIndex) + 1;
    for (std::uint32_t c = chapterIndex; c < m_chapters.size(); ++c, from = 0) {
        IChapter& ch = *m_chapters[c];
        for (std::uint64_t l = from; l < ch.numLevels(); ++l) {
            ILevel& level = ch.level(static_cast<std::uint32_t>(l));
            // Levels already open are passed over, so replaying an early level opens the first one
            // still locked after it. When none is left, nothing changes.
            if (level.unlocked())
                continue;
            ch.setUnlocked(true);
            level.setUnlocked(true);
            return;
        }
    }
}

void GameData::load() {
    if (auto v = m_store.get(MUSIC_KEY); v && v->is_boolean())
        m_music = v->get<bool>();
    if (auto v = m_store.get(FX_KEY); v && v->is_boolean())
        m_fx = v->get<bool>();
    if (auto v = m_store.get(CONTROLLER_KEY)) {
        // A stored layout that is not a number is as unusable as one out of range: the first.
        auto n = v->is_boolean() ? std::nullopt : unsignedIfNumber(*v);
        // With nothing stored the default of 2 stays, but a stored 0, 5 or text becomes 1.
        m_controller = n && *n >= 1 && *n <= 4 ? *n : 1;
    }
    for (const auto& c : m_chapters)
        c->load();
}

std::string GameData::storeNotice() const {
    switch (m_stores.health()) {
    case platform::StoreRegistry::Health::PartlyLost:
        return PROGRESS_LOST_NOTICE;
    case platform::StoreRegistry::Health::Unsaved:
        return PROGRESS_UNSAVED_NOTICE;
    case platform::StoreRegistry::Health::Sound:
        break;
    }
    return {};
}

} // namespace gorvix
