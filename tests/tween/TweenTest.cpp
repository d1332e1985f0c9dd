/*
 * Exercises single tweens through their whole life: delay, start, easing, loops, completion and
 * the ways of being stopped early. Tests create a tween on a local float, advance the manager by
 * hand, then check the float, the handle and counters raised by callbacks. Much of the weight lies
 * on kills and creations made from inside a callback, and on targets destroyed while a tween still
 * refers to them. Callbacks capture locals by reference, so no tween may be updated after its
 * locals are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "tests/tween/TweenFixture.h"

namespace {

struct Sample {
    float time;
    float value;
};

class TweenTest : public TweenFixture {
protected:
    // Steps a tween of 0 → 10 over 1 s by a quarter second and checks the value after each step.
    static void ExpectCurve(Ease ease, std::initializer_list<Sample> samples) {
        // Samples must come in rising order at multiples of 0.25. Those times add up exactly in a
        // float, so the loop below takes no extra step.
        float value = 0;
        To(value, 10, 1, ease);
        float time = 0;
        for (const Sample& sample : samples) {
            while (time < sample.time) {
                Step(0.25f);
                time += 0.25f;
            }
            EXPECT_NEAR(value, sample.value, 1e-4f) << "ease " << static_cast<int>(ease) << " at " << time;
        }
        // A list of samples may stop before the tween does, and the tween refers to a local that
        // is about to go out of scope.
        TweenManager::KillAll();
    }
};

TEST_F(TweenTest, FollowsItsEaseOverTime) {
    // The sample at 1.25 s lies past the end and checks that the value holds there.
    ExpectCurve(Ease::Linear, {{0.25f, 2.5f}, {0.5f, 5}, {0.75f, 7.5f}, {1, 10}, {1.25f, 10}});
    ExpectCurve(Ease::OutQuad, {{0.25f, 4.375f}, {0.5f, 7.5f}, {0.75f, 9.375f}, {1, 10}});
    ExpectCurve(Ease::OutBack, {{0.25f, 8.174097f}, {0.5f, 10.876975f}, {0.75f, 10.641366f}, {1, 10}});
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1);
    Step(0.5f);
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time, where a linear tween would give 5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayEnds) {
    float value = 0;
    const TweenHandle tween = To(value, 10, 1).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    value = 4;  // moved by someone else during the delay
    Step(0.5f); // 0.25 s into the tween
    // The step crosses the end of the delay and its remaining 0.25 s counts towards the tween. The
    // start is read as 4, so the value is 4 + 6 * 0.25 = 5.5.
    EXPECT_NEAR(value, 5.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-5f);
    Step(0.75f);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextUpdate) {
    float value = 3;
    int completions = 0;
    const TweenHandle tween = To(value, 8, 0).OnComplete([&] { ++completions; });
    // Even without a duration nothing happens inside the creating call, which leaves time to
    // attach callbacks.
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(tween.IsActive());
    Step(1.0f / 30);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        LoopType type;
        std::vector<float> values; // every half second, over the 3 loops
    };
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1, 0.5f, 1, 0.5f, 1, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
    };
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0;
        const TweenHandle tween = To(value, 1, 1).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        // The duration covers all three loops, not just one.
        EXPECT_FLOAT_EQ(tween.Duration(), 3);
        std::vector<float> seen;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, TwoYoyoLoopsEndWhereTheyStarted) {
    float scale = 1;
    To(scale, 2, 0.2f).SetLoops(2, LoopType::Yoyo);
    // The two loops last 0.4 s, so the second step overshoots the end at 0.5 s. The value must
    // land exactly on 1 and not run past it.
    Step(0.25f, 2);
    EXPECT_EQ(scale, 1);
}

TEST_F(TweenTest, KillLeavesTheValueAndSkipsCompletion) {
    float value = 0;
    int completions = 0;
    const TweenHandle tween = To(value, 10, 1).OnComplete([&] { ++completions; });
    Step(0.25f);
    tween.Kill();
    Step(0.25f, 4);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndAndCompletesOnce) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        float played;
    };
    const Case cases[] = {
        {"running", 0, 1, LoopType::Restart, 0.25f},
        {"in its delay", 1, 1, LoopType::Restart, 0.25f},
        {"endless yoyo on its way back", 0, -1, LoopType::Yoyo, 1.5f},
        {"endless restart", 0, -1, LoopType::Restart, 2.25f},
    };
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0;
        const TweenHandle tween =
            To(value, 10, 1).SetDelay(c.delay).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Step(c.played);
        tween.Kill(true);
        // A repeated kill must not report completion again.
        tween.Kill(true);
        Step(0.25f, 4);
        EXPECT_EQ(value, 10) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(TweenTest, KillFromItsOwnUpdateStopsIt) {
    for (const bool complete : {false, true}) {
        float value = 0;
        int updates = 0;
        int completions = 0;
        // Declared first so that the update callback can capture it by reference and kill it from
        // within its own update.
        TweenHandle tween;
        tween = To(value, 10, 1)
                    .OnUpdate([&] {
                        // Comparing with exactly 2 matters: completing calls this callback a third
                        // time, and that call must not kill again.
                        if (++updates == 2) {
                            tween.Kill(complete);
                        }
                    })
                    .OnComplete([&] { ++completions; });
        Step(0.25f, 4);
        EXPECT_EQ(updates, complete ? 3 : 2) << complete; // completing shows the end value once more
        EXPECT_NEAR(value, complete ? 10 : 5, 1e-4f) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, TweenStartedFromACallbackAdvancesFromTheNextFrame) {
    float first = 0;
    float second = 0;
    TweenHandle chained;
    // The new tween is created while the manager is still updating, and must not receive the 0.25
    // s of the frame that created it.
    To(first, 1, 0.25f).OnComplete([&] { chained = To(second, 10, 1); });
    Step(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(chained.Elapsed(), 0);
    EXPECT_EQ(second, 0);
    Step(0.25f);
    EXPECT_NEAR(second, 2.5f, 1e-4f);
}

TEST_F(TweenTest, CallbackMayKillALaterTweenAndReuseItsSlot) {
    float a = 0;
    float b = 0;
    float c = 0;
    TweenHandle replacement;
    TweenHandle victim;
    To(a, 1, 1).OnUpdate([&] {
        // This tween was created first and so runs before the victim, which is killed without a
        // single update. The check also makes the swap happen once: if the old handle came to
        // refer to the replacement in a reused slot, the next frame would kill that too.
        if (victim.IsActive()) {
            victim.Kill();
            replacement = To(c, 10, 1);
        }
    });
    victim = To(b, 10, 1);
    Step(0.25f);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(c, 0); // created during the update: waits for the next one
    Step(0.25f);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(c, 2.5f, 1e-4f);
}

struct Dummy : Object {
    float value = 0;
};

TEST_F(TweenTest, DiesWithItsTargetWithoutCallingBack) {
    auto dummy = std::make_unique<Dummy>();
    Dummy* const raw = dummy.get();
    int calls = 0;
    const TweenHandle tween =
        Tween::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 10.0f, 1)
            .SetTarget(*dummy)
            .OnUpdate([&] { ++calls; })
            .OnComplete([&] { ++calls; });
    Step(0.25f);
    ASSERT_EQ(calls, 1);
    dummy.reset(); // any later use of the setter would touch freed memory
    Step(0.25f, 4);
    // A completing kill would normally write the end value, but the pointer held by the setter is
    // dangling by now.
    tween.Kill(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TargetDestroyedBeforeTheStartNeverReadsIt) {
    auto dummy = std::make_unique<Dummy>();
    Dummy* const raw = dummy.get();
    const TweenHandle tween =
        Tween::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 10.0f, 1)
            .SetTarget(*dummy)
            .SetDelay(0.5f);
    dummy.reset();
    // Completing from within the delay would need the start value, so this must end the tween
    // without calling the getter.
    tween.Kill(true);
    Step(1);
    EXPECT_FALSE(tween.IsActive());
}

// The camera pattern: each change stops the running zoom where it is and starts a new
// pair of parallel tweens from the current values.
class Zoom {
public:
    float fieldOfView = 35;
    float height = 0;

    void To(float targetFieldOfView, float targetHeight) {
        // On the first call this kills an empty sequence, which has no effect, so no check is
        // needed.
        _tween.Kill();
        _tween = Sequence::Create()
                     .Append(Tween::To([this] { return fieldOfView; }, [this](float v) { fieldOfView = v; },
                                       targetFieldOfView, 0.25f))
                     .Join(Tween::To([this] { return height; }, [this](float v) { height = v; }, targetHeight,
                                     0.25f));
    }
    const Sequence& tween() const { return _tween; }

private:
    Sequence _tween;
};

TEST_F(TweenTest, NewTweenReplacesAKilledOneOnTheSameValue) {
    Zoom zoom;
    std::vector<Sequence> replaced;
    for (const float target : {40.0f, 50.0f, 60.0f}) {
        zoom.To(target, -target);
        replaced.push_back(zoom.tween());
    }
    // The last sequence is the one still running, so it is taken out before the others are
    // checked.
    replaced.pop_back();
    Step(0.125f);
    for (const Sequence& old : replaced) {
        EXPECT_FALSE(old.IsActive());
    }
    // No frame passed between the three calls, so the surviving zoom starts from 35: 35 + 25 *
    // 0.75 = 53.75.
    const float halfway = 35 + 25 * 0.75f; // OutQuad at half time
    EXPECT_NEAR(zoom.fieldOfView, halfway, 1e-3f);
    EXPECT_NEAR(zoom.height, -60 * 0.75f, 1e-3f);

    zoom.To(30, 0); // from where the last one had brought it
    Step(0.125f);
    // The new zoom starts from 53.75 and covers three quarters of the way to 30, giving 35.9375.
    EXPECT_NEAR(zoom.fieldOfView, halfway + (30 - halfway) * 0.75f, 1e-3f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(zoom.fieldOfView, 30);
    EXPECT_FLOAT_EQ(zoom.height, 0);
    EXPECT_FALSE(zoom.tween().IsActive());
}

TEST_F(TweenTest, KillAllStopsEverythingWithoutCallbacks) {
    float a = 0;
    float b = 0;
    int completions = 0;
    const TweenHandle first = To(a, 1, 1).OnComplete([&] { ++completions; });
    // An endless tween would never stop by itself, so this one shows that KillAll does not wait
    // for loops to finish.
    const TweenHandle second = To(b, 1, 1).SetLoops(-1).OnComplete([&] { ++completions; });
    Step(0.5f);
    TweenManager::KillAll();
    Step(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(a, 0.5f);
}

TEST_F(TweenTest, InertHandleDoesNothing) {
    TweenHandle none;
    // Setters on an empty handle can still be chained, and the callback fails the test if it is
    // ever run, even by the completing kill below.
    none.SetEase(Ease::InQuad).SetDelay(1).SetLoops(2).OnComplete([] { FAIL(); });
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);
}

} // namespace
