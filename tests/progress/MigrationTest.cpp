/*
 * Checks that a stored first_launch marker is turned into a launch count of 2 and removed, and
 * that without the marker the count is left alone. Each test prepares the prefs, adds the
 * component through Run() and reads the prefs back.
 */
#include "game/progress/Migration.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/progress/TempStore.h"
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class MigrationTest : public testing::Test {
protected:
    TempStore store;
    Engine engine;

    // No frame follows, so the tests count on the work being done within AddComponent.
    static void Run() { GameObject::Create("Migration")->AddComponent<Migration>(); }
};

TEST_F(MigrationTest, ConvertsTheOldFirstLaunchMarker) {
    struct Case {
        const char* label;
        std::function<void()> marker; // the marker may have been stored with any type
        std::optional<int> launchCount;
    };
    // Whatever the marker's type, and whether the earlier count is absent, 5 or 1, the result is
    // 2.
    const Case cases[] = {
        {"int marker, no count", [] { Prefs::SetInt("first_launch", 1); }, std::nullopt},
        {"string marker, a count", [] { Prefs::SetString("first_launch", "yes"); }, 5},
        {"float marker, a count", [] { Prefs::SetFloat("first_launch", 0.5f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Prefs::DeleteAll();
        c.marker();
        if (c.launchCount)
            Prefs::SetInt("Quillbox_AppLaunchCount", *c.launchCount);
        Run();
        // Reopening shows that the removal and the new count reached the store and not just
        // memory.
        store.Reopen();
        EXPECT_FALSE(Prefs::HasKey("first_launch"));
        EXPECT_EQ(Prefs::GetInt("Quillbox_AppLaunchCount", -1), 2);
    }
}

TEST_F(MigrationTest, WithoutTheMarkerTheLaunchCounterIsUntouched) {
    Run();
    EXPECT_FALSE(Prefs::HasKey("Quillbox_AppLaunchCount"));

    Prefs::SetInt("Quillbox_AppLaunchCount", 7);
    Run();
    EXPECT_EQ(Prefs::GetInt("Quillbox_AppLaunchCount"), 7);
}

TEST_F(MigrationTest, ActsOnlyOnTheFirstStart) {
    Prefs::SetInt("first_launch", 1);
    Run();
    // The SDK counts on from there.
    Prefs::SetInt("Quillbox_AppLaunchCount", 3);
    // The first run removed the marker, so this one finds nothing to convert and does not set 3
    // back to 2.
    Run();
    EXPECT_EQ(Prefs::GetInt("Quillbox_AppLaunchCount"), 3);
}

} // namespace
