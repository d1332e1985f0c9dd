/*
 * Fixes the points of a frame at which routines start, resume and stop. A started routine runs at
 * once up to its first wait; after that the engine resumes it from Frame, between Update and
 * LateUpdate for NextFrame and after LateUpdate for WaitForEndOfFrame. The small routines at the
 * top log or count their progress, and the tests step the engine by hand and compare the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "tests/scene/Recorder.h"

using ::testing::ElementsAre;

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// Routines take their state by value; the log outlives them.
Routine WaitSteps(std::vector<std::string>* log, float seconds) {
    log->push_back("step1");
    co_await WaitForSeconds{seconds};
    log->push_back("step2@" + std::to_string(Time::frameCount));
}

Routine EndOfFrameStep(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await WaitForEndOfFrame{};
    log->push_back("end-of-frame");
    co_await NextFrame{};
    log->push_back("next-frame");
}

// Counts once at the start and once per frame resumed, so n frames give n + 1 ticks.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

Routine StopsItself(Component* owner, int* ticks) {
    ++*ticks;
    owner->StopAllRoutines();
    co_await NextFrame{};
    ++*ticks; // never reached
}

Routine Parent(Component* owner, std::vector<std::string>* log) {
    log->push_back("parent");
    owner->StartRoutine(EndOfFrameStep(log));
    log->push_back("parent-after-start");
    co_return;
}

class RoutineTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // outlives the engine, whose shutdown still logs
    Engine engine;
    // Initialised last, because creation needs the engine and the Recorder keeps a reference to
    // the log.
    Recorder* owner = GameObject::Create("owner")->AddComponent<Recorder>(log, "owner");

    // Drops the owner's own hook lines, which share the log, and leaves what the routines wrote.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& line : log)
            if (!line.starts_with("owner:"))
                steps.push_back(line);
        return steps;
    }
};

TEST_F(RoutineTest, StartRunsUpToTheFirstWait) {
    owner->StartRoutine(WaitSteps(&log, 1));
    EXPECT_THAT(Steps(), ElementsAre("step1"));
}

TEST_F(RoutineTest, ZeroSecondWaitLastsUntilTheNextFrame) {
    engine.Frame(kFrame); // frame 1
    owner->StartRoutine(WaitSteps(&log, 0));
    engine.Frame(kFrame); // frame 2
    EXPECT_THAT(Steps(), ElementsAre("step1", "step2@2"));
}

TEST_F(RoutineTest, SecondsWaitUsesGameTime) {
    owner->StartRoutine(WaitSteps(&log, 0.5f));
    for (int i = 0; i < 20; ++i)
        engine.Frame(kFrame);
    // Half a second is 15 frames of 1/30 s; the five further frames show that it resumes only
    // once.
    EXPECT_THAT(Steps(), ElementsAre("step1", "step2@15"));
}

TEST_F(RoutineTest, EndOfFrameWaitStartedInUpdateResumesAfterLateUpdateOfThatFrame) {
    struct Starter : Recorder {
        using Recorder::Recorder;
        void Update() override {
            Recorder::Update();
            if (!_started)
                StartRoutine(EndOfFrameStep(&_log));
            _started = true;
        }
        bool _started = false;
    };
    // The fixture's owner goes first, so that its hooks don't mix with those of the Starter.
    Object::DestroyImmediate(&owner->gameObject());
    log.clear();
    GameObject::Create("s")->AddComponent<Starter>(log, "s");
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("s:Awake", "s:OnEnable", "s:Start", "s:Update", "begin", "s:LateUpdate",
                                 "end-of-frame"));
}

TEST_F(RoutineTest, PhasesInOneFrame) {
    engine.Frame(kFrame);
    log.clear();
    owner->StartRoutine(EndOfFrameStep(&log));
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_THAT(log, ElementsAre("begin", "owner:Update", "owner:LateUpdate", "end-of-frame", "owner:Update",
                                 "next-frame", "owner:LateUpdate"));
}

TEST_F(RoutineTest, StoppingByHandleAndByOwner) {
    int a = 0, b = 0;
    const RoutineHandle first = owner->StartRoutine(Forever(&a));
    owner->StartRoutine(Forever(&b));
    engine.Frame(kFrame);
    owner->StopRoutine(first);
    engine.Frame(kFrame);
    // The stopped routine ticked at its start and in one frame; the other one also ticked in the
    // frame after.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    owner->StopAllRoutines();
    engine.Frame(kFrame);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    Recorder* other = owner->gameObject().AddComponent<Recorder>(log, "other");
    int mine = 0, theirs = 0;
    owner->StartRoutine(Forever(&mine));
    other->StartRoutine(Forever(&theirs));
    owner->StopAllRoutines();
    engine.Frame(kFrame);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 2);
}

TEST_F(RoutineTest, ARoutineCanStopItselfWhileRunning) {
    int ticks = 0;
    owner->StartRoutine(StopsItself(owner, &ticks));
    engine.Frame(kFrame);
    // Stopping doesn't cut the running code short: the body goes on to its next co_await and is
    // dropped there, leaving one tick.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationOrDestructionButNotDisabling) {
    int ticks = 0;
    owner->StartRoutine(Forever(&ticks));
    owner->SetEnabled(false);
    engine.Frame(kFrame);
    EXPECT_EQ(ticks, 2);
    owner->gameObject().SetActive(false);
    engine.Frame(kFrame);
    EXPECT_EQ(ticks, 2);

    owner->gameObject().SetActive(true);
    owner->StartRoutine(Forever(&ticks));
    Object::Destroy(&owner->gameObject());
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    // The new routine ticks at its start (3) and in the frame that ends with the destruction (4).
    // The one stopped by deactivation doesn't resume, or the count would be higher.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStartAnother) {
    owner->StartRoutine(Parent(owner, &log));
    engine.Frame(kFrame);
    // The inner routine runs to its first wait inside StartRoutine, so begin comes before
    // parent-after-start; one frame isn't enough for next-frame.
    EXPECT_THAT(Steps(), ElementsAre("parent", "begin", "parent-after-start", "end-of-frame"));
}
} // namespace
