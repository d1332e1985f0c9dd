/*
 * Checks how days of return are counted, with the clock pinned so that every gap is exact. Each
 * load builds a new PassiveDailyCheck, which compares the stored time with now; regaining focus,
 * resuming and quitting are then sent through the engine.
 */
#include <gtest/gtest.h>

#include "game/progress/AchievementManager.h"
#include "game/progress/PassiveDailyCheck.h"
#include "platform/core/UtcClock.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace {
using namespace std::chrono;

const UtcClock::TimePoint kMonday = sys_days{2025y / June / 2} + 18h;

class PassiveDailyCheckTest : public ::testing::Test {
protected:
    Engine engine;
    PassiveDailyCheck* check = nullptr;

    void SetUp() override {
        Prefs::DeleteAll();
        UtcClock::SetNow(kMonday);
        engine.RegisterScene(0, [this] {
            GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
            check = GameObject::Create("PassiveDailyCheck")->AddComponent<PassiveDailyCheck>();
        });
    }
    // Unpins the clock, so that the fixed time doesn't leak into other tests.
    void TearDown() override { UtcClock::SetNow(std::nullopt); }

    // Two frames, because the start-up check runs only in the second one.
    void Load() {
        engine.LoadSceneNow(0);
        engine.Frame(1.0f / 30);
        engine.Frame(1.0f / 30);
    }
    static int Days() { return Prefs::GetInt("ConsecutiveDays"); }
    static std::string Last() { return Prefs::GetString(PassiveDailyCheck::PLAYER_PREFS_LAST_CONNECTION); }
};

TEST_F(PassiveDailyCheckTest, AReturnCountsOnlyAfterMoreThanADay) {
    Load(); // the first launch only notes the time
    EXPECT_EQ(Days(), 0);
    EXPECT_EQ(Last(), "2025-06-02T18:00:00.000Z");

    UtcClock::SetNow(kMonday + 23h);
    engine.SendApplicationFocus(true);
    EXPECT_EQ(Days(), 0);
    EXPECT_EQ(Last(), "2025-06-03T17:00:00.000Z") << "the reference moves on";

    // 25 hours after the last check, not 48 after the first launch: the reference moved at the
    // 23-hour check, so it is this gap that passes a day.
    UtcClock::SetNow(kMonday + 23h + 25h);
    engine.SendApplicationPause(false);
    EXPECT_EQ(Days(), 1);
    // 30 hours would be enough to count, so an unchanged total shows that these two signals run no
    // check.
    UtcClock::SetNow(kMonday + 23h + 25h + 30h);
    engine.SendApplicationFocus(false); // losing focus checks nothing
    engine.SendApplicationPause(true);
    EXPECT_EQ(Days(), 1);
}

TEST_F(PassiveDailyCheckTest, TheStartUpCheckWaitsTwoFrames) {
    // Three days and nine hours before the pinned time, yet the count rises by one, not by three.
    Prefs::SetString(PassiveDailyCheck::PLAYER_PREFS_LAST_CONNECTION, "2025-05-30T09:00:00.000Z");
    engine.LoadSceneNow(0);
    engine.Frame(1.0f / 30);
    EXPECT_EQ(Days(), 0);
    engine.Frame(1.0f / 30);
    EXPECT_EQ(Days(), 1);
}

// Dates beyond what the time arithmetic holds are unreadable too.
TEST_F(PassiveDailyCheckTest, AnUnreadableTimeCountsAsNowAndIsWrittenAfresh) {
    for (const char* stored : {"last Tuesday", "9999-12-31T23:59:59.000Z", "1600-01-01T00:00:00.000Z"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString(PassiveDailyCheck::PLAYER_PREFS_LAST_CONNECTION, stored);
        Load();
        // Taken as now, the gap is zero. Read literally, the year 1600 would be a gap of centuries
        // and would count a day.
        EXPECT_EQ(Days(), 0);
        EXPECT_EQ(Last(), "2025-06-02T18:00:00.000Z");
    }
}

TEST_F(PassiveDailyCheckTest, QuittingNotesTheTime) {
    Load();
    UtcClock::SetNow(kMonday + 2h);
    engine.SendApplicationQuit();
    EXPECT_EQ(Last(), "2025-06-02T20:00:00.000Z");
    EXPECT_EQ(Days(), 0);
}

} // namespace
