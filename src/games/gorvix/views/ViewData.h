#pragma once

#include "platform/ui/ViewNavigator.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {
class Texture;
}

namespace gorvix {

class IChapter;
class ILevel;

// What screens are opened with and what popped screens leave for the screen below, for every
// screen of the game. A screen's data and its return object travel in std::any; these are the
// only types put there, so a screen reads them with viewDataAs<T>(). The how-to-play screen,
// opened as a level's start screen, gets the tutorial's name as a plain std::string; screens
// opened with nothing get an empty std::any.

/// The game screen's data, given by the level select. Shared by pointer: the game screen
/// changes it in place when it goes on to the next level, and the level-complete screen gets the
/// same object with "highscore" and "level" filled in.
struct GameScreenData {
    std::uint32_t levelIndex = 0;
    IChapter* chapter = nullptr;
    std::uint32_t chapterIndex = 0;
    /// The level's index in the whole game: the levels of all earlier chapters plus levelIndex.
    std::uint32_t globalIndex = 0;
    /// Set on a win: whether the run was a new record.
    std::optional<bool> highscore;
    /// Set on a win: the level won.
    ILevel* level = nullptr;
};
using GameScreenDataPtr = std::shared_ptr<GameScreenData>;

/// The level-select screen's data, given by the chapter select.
struct LevelSelectData {
    IChapter* chapter = nullptr;
    std::uint32_t chapterIndex = 0;
};

/// The pause screen's data: a picture of the application when it opened, and whether it opened
/// while the application was in the background.
struct PauseData {
    std::shared_ptr<platform::Texture> bitmapData;
    bool restoredFromBackground = false;
};

/// Data that is one level: the level-failed screen's, and the final screen's.
struct LevelData {
    ILevel* level = nullptr;
};

/// The trailer's data: the screen that replaces it when it ends.
struct TrailerData {
    platform::ViewClass next;
};

/// The rewards screen's data: the stored install date (Android only).
struct IncentivesData {
    std::optional<std::string> installDate;
};

/// What the pause, level-complete and level-failed screens leave for the game screen.
struct ViewAction {
    static constexpr const char* RESUME = "resume";
    static constexpr const char* LEVELS = "levels";
    static constexpr const char* MAIN_MENU = "main-menu";
    static constexpr const char* NEXT_LEVEL = "next-level";
    static constexpr const char* REPLAY = "replay";

    ViewAction() = default;
    explicit ViewAction(std::string action, std::optional<bool> restoredFromBackground = {})
        : action(std::move(action)), restoredFromBackground(restoredFromBackground) {}

    std::string action;
    /// Only the pause screen's "resume" carries it: the value the pause screen was opened with.
    std::optional<bool> restoredFromBackground;
};

/// What the game screen leaves for the level select, and the level select for the chapter
/// select: a command with a number or with a further command.
struct ViewCommand {
    static constexpr const char* SHOW_LEVEL = "showLevel";
    static constexpr const char* SHOW_CHAPTER = "showChapter";
    static constexpr const char* POP = "pop";

    std::string command;
    std::variant<std::monostate, std::uint32_t, std::shared_ptr<const ViewCommand>> argument;

    static ViewCommand showLevel(std::uint32_t levelIndex) { return {SHOW_LEVEL, levelIndex}; }
    static ViewCommand showChapter(std::uint32_t chapterIndex) {
        return {SHOW_CHAPTER, chapterIndex};
    }
    /// The level select pops itself, leaving `then` for the screen below.
    static ViewCommand pop(ViewCommand then) {
        return {POP, std::make_shared<const ViewCommand>(std::move(then))};
    }

    /// The number argument, if that is what it holds.
    std::optional<std::uint32_t> index() const {
        if (auto* i = std::get_if<std::uint32_t>(&argument))
            return *i;
        return std::nullopt;
    }
    /// The command argument, or null.
    const ViewCommand* next() const {
        if (auto* c = std::get_if<std::shared_ptr<const ViewCommand>>(&argument))
            return c->get();
        return nullptr;
    }
};

/// The value in `data` when it is a T; null for nothing or another type.
template <class T> const T* viewDataAs(const std::any& data) {
    return std::any_cast<T>(&data);
}

} // namespace gorvix
