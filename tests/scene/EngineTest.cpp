/*
 * Steps a real Engine one fixed frame at a time and checks what its objects, clocks and services
 * did. Most tests attach Recorder components, which append lines such as "a:Awake" to a shared
 * log, and compare the whole log, so that a wrong order and an extra call both fail. Objects are
 * made through static functions that take no engine, so one must be alive before they are called;
 * the fixture provides it. Where a test has phases, it clears the log between them and the
 * expectation covers the last phase alone. The closing tests do without the fixture because they
 * need to control when an engine exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/Tween.h"
#include "tests/scene/Recorder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {
// Thirty of these steps make one second of game time; the waits below are worked out from that.
constexpr float kFrame = 1.0f / 30.0f;

// GoogleTest builds a new fixture for each test, so a test starts with an empty log and an engine
// of its own.
class EngineTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the engine.
    std::vector<std::string> log; // outlives the engine, whose shutdown still logs
    Engine engine;

    // The label is both the object's name, by which GameObject::Find sees it, and the prefix of
    // its log lines. Without a parent the object becomes a root.
    Recorder* Make(const std::string& label, Transform* parent = nullptr) {
        return GameObject::Create(label, parent)->AddComponent<Recorder>(log, label);
    }
};

// Start comes right before the first Update, not at creation, and the second frame adds just the
// two update hooks.
TEST_F(EngineTest, LifecycleRunsInOrder) {
    Make("a");
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                                 "a:LateUpdate"));
}

// The frame stepped while the object is inactive leaves no line at all. Reactivation brings
// OnEnable back, but neither Awake nor Start, which had both run in the first frame.
TEST_F(EngineTest, DeactivationDisablesAndReactivationEnablesWithoutNewAwake) {
    Recorder* a = Make("a");
    engine.Frame(kFrame);
    log.clear();
    a->gameObject().SetActive(false);
    engine.Frame(kFrame);
    a->gameObject().SetActive(true);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"));
}

// The child is itself active; its inactive parent is what holds its hooks back. They then run
// inside SetActive(true), since no frame is stepped before the log is checked.
TEST_F(EngineTest, ObjectCreatedInactiveWakesAtFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Make("child", &parent->transform());
    engine.Frame(kFrame);
    EXPECT_THAT(log, IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child:Awake", "child:OnEnable"));
}

// AddComponent wakes and enables the recorder before it returns, so disabling it afterwards adds
// an OnDisable instead of preventing the OnEnable. Start is still owed and comes in the first
// frame that finds the component enabled.
TEST_F(EngineTest, DisabledComponentWakesButIsNotEnabledNorUpdated) {
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>(log, "a");
    recorder->SetEnabled(false);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));
    log.clear();
    recorder->SetEnabled(true);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* a = Make("a");
    Recorder* child = Make("child", &a->transform());
    engine.Frame(kFrame);
    log.clear();
    // A Ref turns false once its target is destroyed, so it can still be asked when a plain
    // pointer would dangle.
    const Ref<GameObject> ref(&a->gameObject());
    // This only marks the tree. Both objects still get a full frame of updates, and the teardown
    // then goes in passes, parent before child: the OnDisable calls first, the OnDestroy calls
    // after them.
    Object::Destroy(&a->gameObject());
    EXPECT_TRUE(ref);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_THAT(log, ElementsAre("a:Update", "child:Update", "a:LateUpdate", "child:LateUpdate",
                                 "a:OnDisable", "child:OnDisable", "a:OnDestroy", "child:OnDestroy"));
    (void)child;
    EXPECT_EQ(engine.objectCount(), 0u);
}

// No frame is stepped here: the closing hooks, the cleared Ref and the failed lookup by name must
// all follow from the call itself.
TEST_F(EngineTest, DestroyImmediateReadsAsNoneAtOnce) {
    Recorder* a = Make("a");
    const Ref<Recorder> ref(a);
    Object::DestroyImmediate(&a->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(EngineTest, ComponentDestroyLeavesTheObject) {
    Recorder* a = Make("a");
    // Taken before the frame, because the component through which the object is reached is gone
    // after it.
    GameObject& object = a->gameObject();
    Object::Destroy(a);
    engine.Frame(kFrame);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
}

// The order is changed after creation but before the first frame, and still counts. "first" and
// "second" keep the default, which falls between -5 and 10, and are told apart by which was
// created earlier.
TEST_F(EngineTest, UpdateOrderFollowsExecutionOrderThenCreation) {
    Recorder* late = Make("late");
    late->order = 10;
    Make("first");
    Recorder* early = Make("early");
    early->order = -5;
    Make("second");
    engine.Frame(kFrame);
    std::vector<std::string> updates;
    // The colon in the suffix matters: "late:LateUpdate" ends in "Update" too, but not in
    // ":Update".
    for (const auto& line : log)
        if (line.ends_with(":Update"))
            updates.push_back(line);
    EXPECT_THAT(updates, ElementsAre("early:Update", "first:Update", "second:Update", "late:Update"));
}

// The passes leave out components without the hook; the others keep their order, and a
// component without an update still starts.
TEST_F(EngineTest, ComponentsWithoutAnUpdateStillStartAndTheOthersKeepTheirOrder) {
    // Overrides Start and LateUpdate but not Update, so it belongs to one pass and not to the
    // other. Leaving it out of the update pass must not lose its Start.
    class NoUpdate final : public Component {
    public:
        explicit NoUpdate(std::vector<std::string>& log) : _log(log) {}

    private:
        void Start() override { _log.push_back("noUpdate:Start"); }
        void LateUpdate() override { _log.push_back("noUpdate:LateUpdate"); }
        std::vector<std::string>& _log;
    };
    Make("a");
    GameObject::Create("noUpdate")->AddComponent<NoUpdate>(log);
    engine.Frame(kFrame);
    // Start and Update are not two separate passes: "a" has started and updated before "noUpdate"
    // starts, each component being handled completely in its turn.
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "noUpdate:Start",
                                 "a:LateUpdate", "noUpdate:LateUpdate"));
    // Joins between frames. Its Awake and OnEnable are logged here and cleared below; its Start
    // falls in its own turn, after the update of "a".
    Make("b");
    log.clear();
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("a:Update", "b:Start", "b:Update", "a:LateUpdate", "noUpdate:LateUpdate",
                                 "b:LateUpdate", "a:Update", "b:Update", "a:LateUpdate",
                                 "noUpdate:LateUpdate", "b:LateUpdate"));
}

TEST_F(EngineTest, BuildScopeWakesInCreationOrderAfterWiring) {
    {
        // While the scope lives, new objects are held asleep, so that a builder can connect them
        // first. Closing it wakes them one by one, each getting Awake and OnEnable before the next
        // is touched.
        Engine::BuildScope scope(engine);
        Make("first");
        Make("second");
        EXPECT_THAT(log, IsEmpty());
    }
    EXPECT_THAT(log, ElementsAre("first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable"));
}

TEST_F(EngineTest, SceneReloadKeepsOnlySurvivingObjects) {
    int builds = 0;
    engine.RegisterScene(0, [&] {
        ++builds;
        GameObject::Create("scene-object");
    });
    // Loads at once, whereas LoadScene further down only asks for a load, which is carried out at
    // the end of the next frame.
    engine.LoadSceneNow(0);
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    const Ref<GameObject> first(GameObject::Find("scene-object"));
    // Moves the clocks off zero, since otherwise the restart checked below could not be told from
    // a clock that had never run.
    engine.Frame(kFrame);
    const float timeBefore = Time::time;

    engine.LoadScene(0);
    EXPECT_TRUE(first); // not before the end of the frame
    engine.Frame(kFrame);

    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("scene-object"), nullptr);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    // The kept object and the second "scene-object"; the first one went with its scene.
    EXPECT_EQ(engine.objectCount(), 2u);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad, 0.0f);
    EXPECT_FLOAT_EQ(Time::time, 0.0f) << "the game clock restarts with the scene";
    EXPECT_GT(Time::runTime, timeBefore);
}

// A load starts the scene as a launch would, whatever the scene before it left, so that
// the same seed and inputs play the same scene; what is kept across loads carries on.
TEST_F(EngineTest, ALoadStartsTheSceneFromALaunchsState) {
    // A routine that spans the load. The -1 means "not resumed yet"; the time stored later is read
    // from the game clock, which the load sets back to zero.
    struct Waiter : Component {
        float resumedAt = -1;
        void Awake() override { StartRoutine(Wait()); }
        Routine Wait() {
            co_await WaitForSeconds{1};
            resumedAt = Time::time;
        }
    };
    // Both vectors gain one entry per load, so index 1 belongs to the second build.
    std::vector<float> draws;
    std::vector<Ref<CircleCollider2D>> bodies;
    engine.SetSeed(5);
    engine.RegisterScene(0, [&] {
        draws.push_back(Random::Value());
        bodies.emplace_back(GameObject::Create("body")->AddComponent<CircleCollider2D>());
    });
    engine.LoadSceneNow(0);
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    auto* waiter = kept->AddComponent<Waiter>();
    // Half a second of the waiter's one second. The frame that carries out the load adds one more
    // step, which makes sixteen.
    for (int i = 0; i < 15; ++i)
        engine.Frame(kFrame);
    // Three kinds of leftovers: the held key and the shown banner must be cleared by the load,
    // while the physics setting must survive it.
    Input::SetKey(KeyCode::A, true);
    PublisherSdk::ShowBanner(nullptr);
    Physics::settings().velocityIterations = 1;

    engine.LoadScene(0);
    engine.Frame(kFrame);

    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(PublisherSdk::IsBannerShowing());
    // A new world: its colliders are numbered from the first again; the settings stay.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]->serial(), 1u);
    EXPECT_EQ(Physics::settings().velocityIterations, 1);
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(engine.sceneSeed(), Random::DeriveSeed(5, 2));
    // Rebuilds the expected draws by hand: the first value after seeding with 5, then the first
    // after seeding with the seed derived for load 2. It overwrites the generator's state, so it
    // has to come after the scenes have drawn.
    Random::InitState(5);
    const float first = Random::Value();
    Random::InitState(Random::DeriveSeed(5, 2));
    EXPECT_THAT(draws, ElementsAre(first, Random::Value()));
    EXPECT_EQ(Random::DeriveSeed(5, 1), 5u) << "the first scene plays the run's seed";
    EXPECT_NE(Random::DeriveSeed(5, 2), Random::DeriveSeed(5, 3));
    // Sixteen frames of its second were waited before the load; the rest is left after it.
    while (waiter->resumedAt < 0 && Time::frameCount < 100)
        engine.Frame(kFrame);
    // Sixteen steps are 0.533 s, so 0.467 s of the second is left, which is 14 frames on the new
    // clock. The frame limit in the loop makes a routine lost in the load fail here instead of
    // hanging the test.
    EXPECT_NEAR(waiter->resumedAt, 1 - 16 * kFrame, 1e-3f);
}

// A paused game stands still: its clocks, its routines and the components that do not work
// while paused wait; the run's time goes on, so that its end and screenshots still come.
TEST_F(EngineTest, APauseStopsTheGameButNotThePausePanel) {
    // Logs as a Recorder does, but opts in to being updated during a pause.
    struct Panel : Recorder {
        using Recorder::Recorder;
        bool UpdatesWhilePaused() const override { return true; }
    };
    struct Waiter : Component {
        int resumed = 0;
        void Awake() override { StartRoutine(Wait()); }
        Routine Wait() {
            for (;;) {
                // Half a frame is shorter than a step, so a running frame is sure to raise the
                // count, and an unchanged count means that the routines stood still.
                co_await WaitForSeconds{kFrame / 2};
                ++resumed;
            }
        }
    };
    Make("game");
    GameObject::Create("panel")->AddComponent<Panel>(log, "panel");
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    engine.Frame(kFrame);
    // Snapshots from after one running frame; the paused frames are measured against them.
    const float time = Time::time, runTime = Time::runTime;
    const int resumed = waiter->resumed;
    log.clear();

    engine.SetPaused(true);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("panel:Update", "panel:LateUpdate", "panel:Update", "panel:LateUpdate"));
    EXPECT_EQ(Time::time, time);
    EXPECT_EQ(Time::deltaTime, 0);
    // Two paused steps still add about 0.067 s to the run's clock, while the game's clock has not
    // moved.
    EXPECT_FLOAT_EQ(Time::runTime, runTime + 2 * kFrame);
    EXPECT_EQ(waiter->resumed, resumed);

    engine.SetPaused(false);
    log.clear();
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("game:Update", "panel:Update", "game:LateUpdate", "panel:LateUpdate"));
    // One step further and no more: the paused time is not caught up afterwards.
    EXPECT_FLOAT_EQ(Time::time, time + kFrame);
    EXPECT_GT(waiter->resumed, resumed);

    // A new scene starts running.
    engine.RegisterScene(0, [] {});
    engine.SetPaused(true);
    engine.LoadSceneNow(0);
    EXPECT_FALSE(engine.paused());
}

TEST_F(EngineTest, InstantiateRunsTheBuilderWithAwakeAfterWiring) {
    // Remembers whether its partner was already set at the moment it was woken.
    struct Linked : Component {
        Component* partner = nullptr;
        bool sawPartner = false;
        void Awake() override { sawPartner = partner != nullptr; }
    };
    const Prefab prefab{"unit", [] {
                            GameObject* root = GameObject::Create("unit");
                            auto* linked = root->AddComponent<Linked>();
                            GameObject* child = GameObject::Create("trigger", &root->transform());
                            // The partner is assigned after AddComponent has returned. If
                            // components woke inside that call, as they do outside a builder, the
                            // root would see null, so Instantiate has to hold Awake back until the
                            // builder is done.
                            linked->partner = child->AddComponent<Linked>();
                            return root;
                        }};
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* unit = Object::Instantiate(prefab, {12, 3, 0}, Quaternion::identity(), &parent->transform());
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->GetComponent<Linked>()->sawPartner);
    EXPECT_EQ(unit->transform().parent(), &parent->transform());
    // The position handed to Instantiate is a world position: 12 under a parent at 10 leaves a
    // local x of 2.
    EXPECT_EQ(unit->transform().localPosition(), (Vector3{2, 3, 0}));
}

TEST_F(EngineTest, InactivePrefabRootGivesInactiveInstances) {
    const Prefab prefab{"pooled", [this] {
                            GameObject* root = GameObject::Create("pooled");
                            // Switched off before the component is added, so the recorder does not
                            // wake while the builder runs, and Instantiate must not switch the
                            // copy on by itself.
                            root->SetActive(false);
                            root->AddComponent<Recorder>(log, "pooled");
                            return root;
                        }};
    GameObject* instance = Object::Instantiate(prefab, {}, Quaternion::identity());
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_THAT(log, IsEmpty());
    instance->SetActive(true);
    EXPECT_THAT(log, ElementsAre("pooled:Awake", "pooled:OnEnable"));
}

TEST_F(EngineTest, ComponentLookupsWalkDepthFirstAndSkipInactive) {
    Recorder* root = Make("root");
    Recorder* a = Make("a", &root->transform());
    Recorder* a1 = Make("a1", &a->transform());
    Recorder* b = Make("b", &root->transform());
    b->gameObject().SetActive(false);
    Make("b1", &b->transform());
    Recorder* c = Make("c", &root->transform());

    // "a1" comes before "c" because a branch is finished before the next sibling. "b" is inactive
    // and takes the active "b1" below it out of the result.
    EXPECT_THAT(root->GetComponentsInChildren<Recorder>(), ElementsAre(root, a, a1, c));
    // With true, inactive objects count as well: the four above plus "b" and "b1".
    EXPECT_EQ(root->gameObject().GetComponentsInChildren<Recorder>(true).size(), 6u);
    // The upward search begins at the object itself, so a1 finds its own component before that of
    // "a".
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), a1);
    // Starting at an inactive object finds nothing, even though "b" carries a Recorder itself.
    EXPECT_EQ(b->gameObject().GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

// The checked lookups: a present component comes back as it is; a missing one is a broken
// invariant, named by the object and the caller's own place.
TEST_F(EngineTest, CheckedLookupsAnswerPresentComponentsAndReportMissingOnes) {
    // This style runs the death test in a freshly started copy of the test program instead of
    // continuing in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Recorder* present = Make("present");
    GameObject& bare = *GameObject::Create("Bare");
    EXPECT_EQ(present->gameObject().ExpectComponent<Recorder>(), present);
    EXPECT_EQ(&present->RequireComponent<Recorder>(), present);
    // The pattern asks for this file's name, so the message must carry the place of the call and
    // not that of the lookup's own code.
    EXPECT_DEATH(bare.RequireComponent<Recorder>(), "EngineTest.cpp:[0-9]+: \"Bare\" lacks a component");
#if THRONGS_ASSERTS_FATAL
    // Where asserts are fatal, the softer lookup stops the program as well. Otherwise it returns
    // null and logs, which the other branch checks.
    EXPECT_DEATH(bare.ExpectComponent<Recorder>(), "EngineTest.cpp:[0-9]+: \"Bare\" lacks a component");
#else
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    // The loop makes both calls come from one source line, so the second must return null again
    // without a second message.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(bare.ExpectComponent<Recorder>(), nullptr);
    // The sink refers to the local vector, so it has to be taken out before that vector goes out
    // of scope.
    Console::SetSink({});
    EXPECT_THAT(lines, ElementsAre(HasSubstr("EngineTest.cpp:"))) << "one line for the place";
#endif
}

TEST_F(EngineTest, SiblingOrderCanBeChanged) {
    Recorder* root = Make("root");
    Make("a", &root->transform());
    Recorder* b = Make("b", &root->transform());
    // "b" starts at index 1, behind "a"; moving it to the front changes its index but not its
    // parent.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
}

// A plain TEST, because the fixture would bring an engine of its own.
TEST(EngineDeathTest, AskingForTheEngineWithNoneRunningStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_FALSE(Engine::Exists());
    EXPECT_DEATH(Engine::Current(), "no engine is running");
}

// Whatever the last engine left, and whatever was fed in between, the next one starts
// from a launch's state.
TEST(EngineServicesTest, ASecondEngineStartsWithFreshServices) {
    // These live outside the inner block because the tween's setter and completion callback refer
    // to them, and the handle is asked again after the first engine is gone.
    float value = 0;
    bool completed = false;
    TweenHandle tween;
    {
        Engine first;
        Input::SetKey(KeyCode::A, true);
        Input::multiTouchEnabled = false;
        // Ten seconds long and given a single frame, so it is still running when its engine is
        // destroyed.
        tween = Tween::To([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 10)
                    .OnComplete([&completed] { completed = true; });
        PublisherSdk::SetRewardedVideoAvailable(false);
        PublisherSdk::ShowBanner(nullptr);
        PublisherSdk::ShowInterstitial(nullptr);
        Physics::settings().velocityIterations = 1;
        first.Frame(kFrame);
    }
    // Set while no engine exists, so the first engine's shutdown cannot have cleared it; the
    // second one's start has to.
    Input::SetKey(KeyCode::D, true);
    const Engine second;
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(Input::multiTouchEnabled);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed) << "killed, not completed";
    EXPECT_TRUE(PublisherSdk::IsRewardedVideoAvailable());
    EXPECT_FALSE(PublisherSdk::IsBannerShowing());
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
    // Compared with a default-built PhysicsSettings instead of a literal, so a changed default
    // needs no change here.
    EXPECT_EQ(Physics::settings().velocityIterations, PhysicsSettings{}.velocityIterations);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::time, 0);
}
} // namespace
