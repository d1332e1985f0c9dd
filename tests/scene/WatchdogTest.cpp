/*
 * Checks that a Watchdog ends the process, with a report, when a frame outlasts its bound, and
 * stays quiet while frames keep within it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/scene/EngineActivity.h"
#include "platform/scene/Watchdog.h"

namespace {

// Exists for its type name, which the report has to show.
struct Stuck {};

// A frame that runs past the bound ends the process with one line that names it.
TEST(WatchdogDeathTest, AFrameRunningPastTheBoundEndsTheRunNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Watchdog watchdog(0.2);
            watchdog.FrameBegins(7, 2, 41);
            EngineActivity::Enter("the updates");
            EngineActivity::Running(typeid(Stuck));
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        testing::ExitedWithCode(Watchdog::kExitStatus),
        "^throngs: watchdog: frame 7 of match 2 \\(seed 41\\) has run [0-9.]+ s, longer than 0.2 s, in the "
        "updates, "
        "in \\(anonymous namespace\\)::Stuck\n$");
}

// Six sleeps add up to 0.6 s, twice the bound, so this passes only because FrameBegins starts the
// measure anew.
TEST(WatchdogTest, FramesWithinTheBoundRunOn) {
    Watchdog watchdog(0.3);
    for (int frame = 1; frame <= 6; ++frame) {
        watchdog.FrameBegins(frame, 1, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    SUCCEED();
}

} // namespace
