// Test entry point: keeps the diagnostic log quiet unless GORVIX_TEST_LOG is set, and makes SDL
// run headless.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("GORVIX_TEST_LOG"))
        platform::Log::setSink({});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
