/*
 * Keeps play and stop requests in one vector in the order received, so a test can check music and
 * effects calls against each other. Mute flags and the stopped state are only stored and reported
 * back; they never filter what is recorded, so a play request made while stopped or muted still
 * appears.
 */
#pragma once

#include "mobile/gameEngines/sound/ISoundPlayer.h"

#include <set>
#include <string>
#include <vector>

/// A sound player that only writes down what it is asked, for code that talks to the player.
class RecordingSoundPlayer final : public mobile::ISoundPlayer {
public:
    struct Call {
        enum class Kind { PlayMusic, PlayFX, StopMusic, StopFX };
        Kind kind;
        std::string component;
        std::string id;
        mobile::SoundAsset sound;
        std::int32_t loops = 0;
    };

    // Grows until the test clears it; pausing, unpausing and muting add no entry.
    std::vector<Call> calls;
    /// What isSoundStopped() answers; pauseSound and unpauseSound set it too.
    bool stopped = false;

    void pauseSound() override { stopped = true; }
    void unpauseSound() override { stopped = false; }
    // The set holds just the muted names, so repeats do not add up: muting "a" twice and unmuting
    // it once leaves it unmuted.
    void setComponentMuteFlag(const std::string& component, bool mute) override {
        if (mute)
            m_muted.insert(component);
        else
            m_muted.erase(component);
    }
    bool getComponentMuteFlag(const std::string& component) const override {
        return m_muted.count(component) != 0;
    }
    // Fixed answers, independent of the per-component flags above.
    bool isMusicMuted() const override { return false; }
    bool isFXMuted() const override { return false; }
    bool isSoundStopped() const override { return stopped; }

    void playMusic(const std::string& component, const std::string& id,
                   const mobile::SoundAsset& sound, std::int32_t loops) override {
        calls.push_back({Call::Kind::PlayMusic, component, id, sound, loops});
    }
    void playFX(const std::string& component, const std::string& id,
                const mobile::SoundAsset& sound, std::int32_t loops) override {
        calls.push_back({Call::Kind::PlayFX, component, id, sound, loops});
    }
    // Call holds plain strings, so an absent component or id is stored as the fallback given here;
    // the sound stays default-made and loops is 0.
    void stopMusic(const std::optional<std::string>& component,
                   const std::optional<std::string>& id) override {
        calls.push_back({Call::Kind::StopMusic, component.value_or(""), id.value_or(""), {}, 0});
    }
    void stopFX(const std::optional<std::string>& component,
                const std::optional<std::string>& id) override {
        calls.push_back({Call::Kind::StopFX, component.value_or(""), id.value_or(""), {}, 0});
    }

private:
    std::set<std::string> m_muted;
};
