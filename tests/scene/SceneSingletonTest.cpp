/*
 * Checks the slot through which SceneSingleton gives access to the live instance of a controller
 * class. Probe uses the default policy, where a later instance takes the slot; Keeper uses the one
 * where the later instance is destroyed and the first stays. Both note what their hooks saw in
 * static members, which can still be read after the instance is gone.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneSingleton.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// Notes what its own hooks see of the slot.
class Probe final : public SceneSingleton<Probe> {
public:
    static inline const Probe* seenInAwake = nullptr;
    static inline const Probe* seenInOnDestroy = nullptr;

private:
    void Awake() override { seenInAwake = Find(); }
    void OnDestroy() override { seenInOnDestroy = Find(); }
};

class Keeper final : public SceneSingleton<Keeper, SecondInstance::DestroysItself> {
public:
    static inline int awakenings = 0;

private:
    void Awake() override { ++awakenings; }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    // Static notes carry over from one test to the next, so each test starts by clearing them.
    SceneSingletonTest() {
        Probe::seenInAwake = Probe::seenInOnDestroy = nullptr;
        Keeper::awakenings = 0;
    }

    template <class T> static T* Make(bool active = true) {
        GameObject* object = GameObject::Create("controller");
        // Set before AddComponent, because adding to an active object wakes the component at once.
        object->SetActive(active);
        return object->AddComponent<T>();
    }

    Engine engine;
};
using SceneSingletonDeathTest = SceneSingletonTest;

TEST_F(SceneSingletonDeathTest, WithoutTheControllerFindIsNullAndGetStopsNamingTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(Probe::Find(), nullptr);
    // The message must carry the file and line of the call to Get, so the pattern names this
    // source.
    EXPECT_DEATH(Probe::Get(), "SceneSingletonTest.cpp:[0-9]+: no live controller: .*Probe");
}

TEST_F(SceneSingletonTest, TheSlotIsHeldFromWakingUntilDestruction) {
    Probe* probe = Make<Probe>(false);
    EXPECT_EQ(Probe::Find(), nullptr) << "an inactive object has not woken";
    probe->gameObject().SetActive(true);
    EXPECT_EQ(Probe::Find(), probe);
    EXPECT_EQ(&Probe::Get(), probe);
    EXPECT_EQ(Probe::seenInAwake, probe) << "set before its own Awake";
    Object::DestroyImmediate(&probe->gameObject());
    EXPECT_EQ(Probe::seenInOnDestroy, probe) << "cleared after its own OnDestroy";
    EXPECT_EQ(Probe::Find(), nullptr);
}

TEST_F(SceneSingletonTest, ASceneLoadClearsTheSlot) {
    engine.RegisterScene(0, [] {});
    Make<Probe>();
    engine.LoadSceneNow(0);
    EXPECT_EQ(Probe::Find(), nullptr);
}

TEST_F(SceneSingletonTest, ASecondInstanceReplacesTheFirstWhoseEndLeavesItInPlace) {
    Probe* first = Make<Probe>();
    Probe* second = Make<Probe>();
    EXPECT_EQ(Probe::Find(), second);
    // The first no longer holds the slot, so its destruction mustn't clear it.
    Object::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Probe::Find(), second);
}

TEST_F(SceneSingletonTest, ASecondInstanceThatKeepsTheFirstGoesWithoutWaking) {
    Keeper* first = Make<Keeper>();
    // The second object still exists when Make returns; it goes in the next frame without its
    // Awake, so the count stays at 1.
    const Ref<GameObject> second(&Make<Keeper>()->gameObject());
    engine.Frame(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Find(), first);
    EXPECT_EQ(Keeper::awakenings, 1);
    Object::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Keeper::Find(), nullptr);
}

} // namespace
