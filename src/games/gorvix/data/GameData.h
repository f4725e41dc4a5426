#pragma once

#include "games/gorvix/data/Chapter.h"
#include "games/gorvix/data/IGameData.h"

#include <memory>
#include <optional>

namespace platform {
class LocalStore;
class StoreRegistry;
} // namespace platform

namespace gorvix {

/// The chapters, the settings and the main store they are kept in. Every change is written and
/// flushed at once; a settings change is announced on the game data itself and, as a
/// GameDataEvent, on the shared dispatcher.
class GameData : public IGameData {
public:
    static constexpr const char* STORE_NAME = "gorvix";
    static constexpr const char* MUSIC_KEY = "music";
    static constexpr const char* FX_KEY = "fx";
    static constexpr const char* CONTROLLER_KEY = "cntrlr";
    static constexpr std::uint32_t DEFAULT_CONTROLLER = 2;

    GameData(platform::StoreRegistry& stores, platform::EventDispatcher& shared,
             std::string versionText = GORVIX_VERSION);

    std::uint32_t numChapters() const override {
        return static_cast<std::uint32_t>(m_chapters.size());
    }
    IChapter& chapter(std::uint32_t i) const override;
    std::uint32_t controller() const override { return m_controller; }
    void setController(std::uint32_t controller) override;
    bool music() const override { return m_music; }
    void setMusic(bool music) override;
    bool fx() const override { return m_fx; }
    void setFx(bool fx) override;
    std::string finalLevel() const override;
    std::array<std::uint32_t, 2> readTotalCompasses(int chapter = -1) const override;
    const std::vector<std::uint32_t>& version() const override;
    void unlockNextLevel(std::uint32_t chapterIndex, std::uint32_t levelIndex) override;
    std::string storeNotice() const override;

    static constexpr const char* PROGRESS_LOST_NOTICE =
        "Part of your saved progress was damaged and could not be kept.";
    static constexpr const char* PROGRESS_UNSAVED_NOTICE =
        "Your progress cannot be saved on this device: the save file cannot be opened.";

    /// Reads the settings and every chapter's progress from the store, writing nothing and
    /// announcing nothing. A stored value of the wrong type keeps the default for that value.
    void load();
    /// The bean container's hook after injection.
    void postConstruct() { load(); }

    platform::LocalStore& store() const { return m_store; }

protected:
    void setChapters(std::vector<std::unique_ptr<IChapter>> chapters);

private:
    void announce(const char* type);
    void changeFlag(bool& field, bool value, const char* key, const char* type);

    platform::StoreRegistry& m_stores;
    platform::LocalStore& m_store;
    platform::EventDispatcher& m_shared;
    std::vector<std::unique_ptr<IChapter>> m_chapters;
    std::unique_ptr<Chapter> m_emptyChapter;
    bool m_fx = true;
    bool m_music = true;
    std::uint32_t m_controller = DEFAULT_CONTROLLER;
    std::string m_versionText;
    mutable std::optional<std::vector<std::uint32_t>> m_version;
};

} // namespace gorvix
