#pragma once

#include "platform/core/EventDispatcher.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gorvix {

class IChapter;

/// The game-data root: the chapters and the player's settings.
class IGameData : public platform::EventDispatcher {
public:
    virtual std::uint32_t numChapters() const = 0;
    /// The i-th chapter; at or past the end, one shared empty chapter (no levels, locked).
    virtual IChapter& chapter(std::uint32_t i) const = 0;
    /// The on-screen pad layout, 1 to 4; announced by "controllerChange" at every set.
    virtual std::uint32_t controller() const = 0;
    virtual void setController(std::uint32_t controller) = 0;
    /// Announced by "musicChange" when it changes.
    virtual bool music() const = 0;
    virtual void setMusic(bool music) = 0;
    /// Announced by "fxChange" when it changes.
    virtual bool fx() const = 0;
    virtual void setFx(bool fx) = 0;
    /// The level id of the last level of the last chapter.
    virtual std::string finalLevel() const = 0;
    /// Stars earned and stars possible, over every chapter (-1) or over one.
    virtual std::array<std::uint32_t, 2> readTotalCompasses(int chapter = -1) const = 0;
    /// The application's version number, part by part ("1.2.10" gives 1, 2, 10).
    virtual const std::vector<std::uint32_t>& version() const = 0;
    /// Unlocks the first locked level after (chapterIndex, levelIndex), and its chapter.
    virtual void unlockNextLevel(std::uint32_t chapterIndex, std::uint32_t levelIndex) = 0;
    /// One line for the player when saved progress was damaged or cannot be saved; empty when
    /// all is well.
    virtual std::string storeNotice() const { return {}; }
};

} // namespace gorvix
