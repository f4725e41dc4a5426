#pragma once

// Plays a shipped level's reference solution on the assembled game screen by key presses, as a
// player would: the same script reader and pacing as gorvix-replay, so both see the same play.

#include "games/gorvix/data/MoveScript.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/Player.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

inline std::uint32_t keyForMove(char move) {
    using K = platform::Keyboard;
    switch (move) {
    case 'R':
        return K::RIGHT;
    case 'L':
        return K::LEFT;
    case 'U':
        return K::UP;
    default:
        return K::DOWN;
    }
}

/// Plays tools/levels/solutions/<level>.moves ("level_01"); false, with `error` set, when the
/// file cannot be read. The play runs until the script ends or the world stops playing.
inline bool playSolutionByKeys(const std::string& level, platform::Stage& stage,
                               const std::function<void()>& frame, gorvix::MyWorld& world,
                               std::string& error) {
    auto script = gorvix::MoveScript::load(std::filesystem::path(GORVIX_SOURCE_ASSETS) /
                                               "../tools/levels/solutions" / (level + ".moves"),
                                           error);
    if (!script)
        return false;
    gorvix::MoveScript::Hands hands;
    hands.press = [&](char move) { stage.keyDown(keyForMove(move)); };
    hands.release = [&](char move) { stage.keyUp(keyForMove(move)); };
    hands.frame = frame;
    hands.dogStill = [&] {
        const auto& dog = world.playerController().player();
        return !dog || dog->isDisposed() || !dog->isInMotion();
    };
    hands.playing = [&] { return world.gameState() == "playing"; };
    script->play(hands);
    return true;
}

} // namespace testsupport
