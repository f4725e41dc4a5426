/*
 * Checks the type, flags and payload of sound events, whose payload is either a name or a list of
 * assets.
 */
#include "mobile/gameEngines/sound/SoundEvent.h"

#include <gtest/gtest.h>

using mobile::SoundAsset;
using mobile::SoundEvent;

TEST(SoundEvent, CarriesItsPayloadAndCannotBeCancelled) {
    SoundEvent click(SoundEvent::CLICK_SOUND, std::string("click"));
    EXPECT_EQ(click.type(), "clickSound");
    EXPECT_FALSE(click.bubbles());
    EXPECT_FALSE(click.cancelable());
    // The event is not cancelable, so this call must leave the flag unset.
    click.preventDefault();
    EXPECT_FALSE(click.isDefaultPrevented());
    EXPECT_EQ(std::get<std::string>(click.sound()), "click");

    std::vector<SoundAsset> whines{{"w1", "w1.ogg"}, {"w2", "w2.ogg"}};
    // Bubbling is off unless the third argument asks for it.
    SoundEvent whine(SoundEvent::PLAY_SOUND, whines, true);
    EXPECT_EQ(whine.type(), "playSound");
    EXPECT_TRUE(whine.bubbles());
    EXPECT_EQ(std::get<std::vector<SoundAsset>>(whine.sound()), whines);
}
