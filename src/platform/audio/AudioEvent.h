#pragma once

#include "platform/audio/ChannelHandle.h"
#include "platform/core/Event.h"

namespace platform {

/// Sent by an audio backend on the main loop when a play reached its end by itself.
class AudioEvent : public Event {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    AudioEvent(std::string type, ChannelHandle channel)
        : Event(std::move(type)), m_channel(channel) {}
    ChannelHandle channel() const { return m_channel; }

private:
    ChannelHandle m_channel;
};

} // namespace platform
