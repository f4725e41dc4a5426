/*
 * Checks that a stage event asks its stage for the orientations on each call and answers with the
 * default when the stage cannot tell.
 */
#include "mobile/events/StageEvent.h"

#include <gtest/gtest.h>

using namespace mobile;

namespace {
struct RotatingStage : platform::EventDispatcher, IStageOrientation {
    std::string now = "rotatedLeft";
    std::string orientation() const override { return now; }
    std::string deviceOrientation() const override { return "upsideDown"; }
};
} // namespace

TEST(StageEvent, OrientationsAreReadFromTheStageWhenAsked) {
    RotatingStage stage;
    StageEvent event(StageEvent::ORIENTATION_CHANGE, &stage);
    // Changed after the event was built: a value copied by the constructor would still be
    // "rotatedLeft".
    stage.now = "default";
    EXPECT_EQ(event.orientation(), "default");
    EXPECT_EQ(event.deviceOrientation(), "upsideDown");
    EXPECT_EQ(event.stage(), &stage);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
}

TEST(StageEvent, AStageThatCannotRotateAnswersDefault) {
    platform::EventDispatcher stage;
    StageEvent event(StageEvent::APPLICATION_ACTIVATE, &stage);
    EXPECT_EQ(event.orientation(), StageEvent::ORIENTATION_DEFAULT);
    EXPECT_EQ(event.deviceOrientation(), StageEvent::ORIENTATION_DEFAULT);
    // A null stage gets the same answer as one without IStageOrientation.
    EXPECT_EQ(StageEvent(StageEvent::APPLICATION_DEACTIVATE, nullptr).orientation(), "default");
}
