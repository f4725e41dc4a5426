#pragma once

#include "platform/audio/AudioEvent.h"
#include "platform/audio/ChannelHandle.h"
#include "platform/audio/Sound.h"
#include "platform/core/EventDispatcher.h"

#include <optional>
#include <string>

namespace platform {

/// What the sound player needs from the machine: decoded sounds played on channels, each play
/// with its own start position, loop count and volume. Music is played the same way, so several
/// music tracks can sound at once.
///
/// Completions are sent as AudioEvent::SOUND_COMPLETE on this dispatcher, only from poll() (on the
/// main loop), and never for a play that was stopped with stop(). Backends made with a Scheduler
/// call poll() themselves on every display frame; a loop may also call it on every turn.
class IAudioBackend : public EventDispatcher {
public:
    /// The game keeps at most twelve records playing; a few spare channels cost nothing.
    static constexpr int MIN_CHANNELS = 16;

    /// The decoded sound of an asset (a path; a relative one is taken below the assets folder),
    /// decoded on first use and shared afterwards; none when it cannot be read.
    virtual SoundPtr load(const std::string& asset) = 0;

    /// Plays from `startMs` into the sound (a start past the end plays the last sample frame).
    /// `loops` as the mixer counts them: 0 plays once, n plays n extra times, -1 repeats until
    /// stopped; a repeat replays from the start position. `volume` 0..1. None when no channel is
    /// free or the sound cannot play.
    virtual std::optional<ChannelHandle> play(const SoundPtr& sound, double startMs, int loops,
                                              double volume) = 0;
    /// Where the play is now, in milliseconds into the sound, by the clock; NaN when the handle
    /// no longer plays.
    virtual double position(ChannelHandle channel) const = 0;
    /// Ends the play at once; it sends no completion. A stale handle is ignored.
    virtual void stop(ChannelHandle channel) = 0;
    virtual void setVolume(ChannelHandle channel, double volume) = 0;
    virtual bool isPlaying(ChannelHandle channel) const = 0;

    /// Delivers the completions that happened since the last call.
    virtual void poll() = 0;
};

} // namespace platform
