/*
 * Plays two games in one process to see when the unsaved-progress notice appears. An InstanceLock
 * takes the store's lock before Prefs reopens the same path, so Prefs reports that it is not
 * saving. A local Engine then runs frames over two home objects in turn, and the test looks for a
 * child named SaveNotice under each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/ui/SaveNotice.h"
#include "platform/prefs/InstanceLock.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 30;

bool Shows(const GameObject& home) {
    for (const Transform* child : home.transform().children())
        if (child->gameObject().name() == "SaveNotice")
            return true;
    return false;
}

// While another game holds the store, progress is not saved: the first home screen of the
// session says so for a few seconds, the next ones do not.
TEST(SaveNoticeTest, TheFirstHomeScreenWhileProgressIsNotSavedSaysSoOnce) {
    const fs::path dir = fs::temp_directory_path() / ("throngs-notice-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Prefs::Open((dir / "throngs.db").string());
    Prefs::Close();
    // Prefs is closed first so that this lock is free to take.
    InstanceLock otherGame;
    ASSERT_TRUE(otherGame.Acquire((dir / "throngs.db").string()));
    Prefs::Open((dir / "throngs.db").string());
    ASSERT_FALSE(Prefs::Saving());

    Engine engine;
    GameObject* first = GameObject::Create("HomeCanvas");
    first->AddComponent<SaveNotice>();
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_TRUE(Shows(*first));
    // Two frames have already run, so a further kShownSeconds carries the notice past its time.
    for (float t = 0; t < SaveNotice::kShownSeconds; t += kFrame)
        engine.Frame(kFrame);
    EXPECT_FALSE(Shows(*first));

    GameObject* second = GameObject::Create("HomeCanvas");
    second->AddComponent<SaveNotice>();
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_FALSE(Shows(*second));

    Prefs::Close();
    otherGame.Release();
    fs::remove_all(dir);
}

} // namespace
