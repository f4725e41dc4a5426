/*
 * Pins down how FakeAudioBackend behaves when its plays follow a ManualClock. The fixture's play
 * helper gives an asset a length, starts it and returns its handle, while a listener collects the
 * handles of finished plays in completed. Moving the clock changes a play's position at once, but
 * its completion is delivered only by a later poll or loop turn, so the tests advance first and
 * then poll.
 */
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct FakeAudio : testing::Test {
    // The declaration order matters: the scheduler is built on the clock and the backend on the
    // scheduler, and members are destroyed in reverse.
    ManualClock clock;
    Scheduler scheduler{clock};
    FakeAudioBackend audio{scheduler};
    std::vector<ChannelHandle> completed;

    FakeAudio() {
        audio.addEventListener(AudioEvent::SOUND_COMPLETE, [this](Event& e) {
            // The cast relies on SOUND_COMPLETE being sent with an AudioEvent.
            completed.push_back(static_cast<AudioEvent&>(e).channel());
        });
    }
    // Volume is fixed at 1. If no channel is free, the test is marked as failed but goes on with a
    // default handle, where value() would throw.
    ChannelHandle play(const std::string& asset, double lengthMs, double startMs = 0,
                       int loops = 0) {
        audio.setLength(asset, lengthMs);
        auto channel = audio.play(audio.load(asset), startMs, loops, 1);
        EXPECT_TRUE(channel.has_value());
        return channel.value_or(ChannelHandle{});
    }
};

} // namespace

TEST_F(FakeAudio, AStoppedPlaySendsNoCompletionEvenWhenItsEndWasDue) {
    ChannelHandle told = play("a.wav", 500);
    ChannelHandle timed = play("b.wav", 500);
    audio.complete(told); // the end was reached, but the stop comes before the loop turn
    audio.stop(told);
    stepFor(scheduler, clock, 200);
    // 300 of the 500 ms are left here, and the next 2000 ms run far past the point where the end
    // would have come.
    audio.stop(timed);
    stepFor(scheduler, clock, 2000);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(audio.isPlaying(told));
    // A play that is no longer live has no position, which is reported as NaN and not as 0.
    EXPECT_TRUE(std::isnan(audio.position(timed)));
}

TEST_F(FakeAudio, CompletionsArriveOnTheNextLoopTurnNotInsideTheCall) {
    ChannelHandle channel = play("click.wav", 300);
    audio.complete(channel);
    EXPECT_TRUE(completed.empty()) << "complete() must not call listeners itself";
    stepFrame(scheduler, clock);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], channel);
    stepFrames(scheduler, clock, 60);
    EXPECT_EQ(completed.size(), 1u) << "a play completes once";
}

TEST_F(FakeAudio, APlayCompletesWhenTheClockPassesItsLength) {
    ChannelHandle channel = play("whoosh.wav", 400);
    // One millisecond short of the end. The play counts as finished at exactly 400 ms, not after
    // it.
    clock.advance(399);
    audio.poll();
    EXPECT_TRUE(completed.empty());
    clock.advance(1);
    EXPECT_TRUE(completed.empty()) << "not before the loop polls";
    audio.poll();
    EXPECT_EQ(completed, std::vector<ChannelHandle>{channel});
}

TEST_F(FakeAudio, APlayFromAStartPositionRunsFromThereToTheEnd) {
    ChannelHandle channel = play("theme.ogg", 1000, 400);
    EXPECT_DOUBLE_EQ(audio.position(channel), 400);
    clock.advance(150);
    EXPECT_DOUBLE_EQ(audio.position(channel), 550);
    EXPECT_DOUBLE_EQ(audio.calls().back().startMs, 400);
    // 150 + 449 = 599 ms, one short of the 600 that remain when a 1000 ms sound starts at 400.
    clock.advance(449);
    audio.poll();
    EXPECT_TRUE(completed.empty());
    clock.advance(1);
    audio.poll();
    EXPECT_EQ(completed, std::vector<ChannelHandle>{channel}) << "600 ms left, not a full pass";
}

TEST_F(FakeAudio, RepeatsWrapThePositionAndAnEndlessPlayNeverEndsByItself) {
    // The loop count gives the repeats after the first pass: 1 makes two passes, 200 ms in all,
    // and -1 repeats without end.
    ChannelHandle twice = play("tick.wav", 100, 0, 1);
    ChannelHandle endless = play("bubbles.ogg", 100, 0, -1);
    clock.advance(150);
    EXPECT_DOUBLE_EQ(audio.position(twice), 50);
    EXPECT_DOUBLE_EQ(audio.position(endless), 50);
    audio.poll();
    EXPECT_TRUE(completed.empty());
    clock.advance(50);
    audio.poll();
    EXPECT_EQ(completed, std::vector<ChannelHandle>{twice});
    clock.advance(10'000);
    audio.poll();
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(audio.isPlaying(endless));
}

TEST_F(FakeAudio, ARepeatReplaysFromTheStartPosition) {
    ChannelHandle channel = play("theme.ogg", 1000, 400, 1);
    // The first pass runs from 400 to 1000 and takes 600 ms, so 100 ms of the second are gone and
    // the position is 500. Wrapping to zero would give 100.
    clock.advance(700);
    EXPECT_DOUBLE_EQ(audio.position(channel), 500);
    clock.advance(499);
    audio.poll();
    EXPECT_TRUE(completed.empty());
    clock.advance(1);
    audio.poll();
    EXPECT_EQ(completed, std::vector<ChannelHandle>{channel}) << "two passes of 600 ms";
}

TEST_F(FakeAudio, SoundsAreDecodedOnceAndMissingAssetsGiveNone) {
    SoundPtr first = audio.load("victory.wav");
    SoundPtr second = audio.load("victory.wav");
    EXPECT_EQ(first, second);
    EXPECT_EQ(audio.decodeCount("victory.wav"), 1);
    // The fake loads names it was never told about, so a missing asset has to be declared.
    audio.setMissing("gone.wav");
    EXPECT_EQ(audio.load("gone.wav"), nullptr);
    EXPECT_FALSE(audio.play(nullptr, 0, 0, 1).has_value());
}

TEST_F(FakeAudio, ChannelsRunOutAtTheLimitAndAStopFreesOne) {
    SoundPtr sound = audio.load("fx.wav");
    std::vector<ChannelHandle> channels;
    // Endless plays keep every channel taken, so only the stop below can free one.
    for (int i = 0; i < IAudioBackend::MIN_CHANNELS; ++i)
        channels.push_back(audio.play(sound, 0, -1, 1).value());
    EXPECT_FALSE(audio.play(sound, 0, 0, 1).has_value());
    audio.stop(channels[3]);
    auto again = audio.play(sound, 0, 0, 1);
    ASSERT_TRUE(again.has_value());
    // The index is used again but the serial is new, which is how an old handle is told apart from
    // the play now on that channel.
    EXPECT_EQ(again->index, channels[3].index);
    EXPECT_NE(again->serial, channels[3].serial);
    audio.stop(channels[3]); // the stale handle must leave the new play alone
    EXPECT_TRUE(audio.isPlaying(*again));
}

TEST_F(FakeAudio, VolumeChangesAreRecordedForLivePlaysOnly) {
    ChannelHandle channel = play("world.ogg", 1000);
    audio.setVolume(channel, 0);
    EXPECT_DOUBLE_EQ(audio.find(channel)->volume, 0);
    audio.stop(channel);
    // Drops the records made so far, so anything found in the log below could come only from the
    // second setVolume.
    audio.clearCalls();
    audio.setVolume(channel, 1);
    EXPECT_TRUE(audio.calls().empty());
}
