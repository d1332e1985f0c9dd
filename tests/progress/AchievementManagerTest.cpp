#include "game/progress/AchievementManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/progress/TempStore.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

struct Increment {
    int stored;
    int increment;
    int expected;
};

// A long-lived or damaged store can hold a counter at its limit: it stays there.
TEST(AchievementManagerTest, CountersStopAtTheirLimits) {
    const TempStore store;
    Engine engine;
    auto* achievements = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    const Increment cases[] = {
        {3, 1, 4},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, 5, INT_MAX},
        {INT_MIN, -1, INT_MIN},
    };
    for (const Increment& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.increment);
        Prefs::SetInt("GamePlayed", c.stored);
        achievements->IncrementPersistentData(AchievementKeys::GamePlayed, c.increment);
        EXPECT_EQ(achievements->GetData(AchievementKeys::GamePlayed), c.expected);
        store.Reopen();
        EXPECT_EQ(Prefs::GetInt("GamePlayed"), c.expected);
    }
}

} // namespace
