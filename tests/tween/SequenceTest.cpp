/*
 * Builds timelines out of tweens, intervals and callbacks, then advances them by hand and compares
 * the animated floats and a log of fired callbacks with what the timeline should give. Tweens
 * write into a shared array and callbacks append to a shared log, so a test can check values and
 * firing order together. Building a sequence moves nothing; children and callbacks act during a
 * later step or a completing kill. The last tests swap the console sink to count the warnings
 * given when a sequence refuses a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "tests/tween/TweenFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SequenceTest : public TweenFixture {
protected:
    std::array<float, 4> values{};
    std::vector<std::string> log;

    // Linear from the slot's current value to 1, so starting from 0 the slot reads as the fraction
    // of the tween that has been played.
    TweenHandle Move(size_t index, float duration) { return To(values[index], 1, duration); }
    // The callback keeps its own copy of the entry but reaches the log through the fixture, so it
    // must not run after the test object is gone.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalAndCallbacks) {
    // a [0, 1], b [0, 0.5], interval up to 1.5, callback at 1.5, c [0.5, 1.5], d [1.5, 2]
    Sequence::Create()
        .Append(Move(0, 1))
        .Join(Move(1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("interval over"))
        .Insert(0.5f, Move(2, 1))
        .InsertCallback(0.25f, Note("quarter"))
        .Append(Move(3, 0.5f))
        .OnComplete(Note("done"));

    // One row per quarter second. In row 3 the time is 0.75: a is at 0.75, b has ended, c is a
    // quarter through and d has not begun. These fractions are exact in binary, which is why the
    // floats can be compared with EXPECT_EQ.
    const std::array<float, 4> expected[] = {
        {0.25f, 0.5f, 0, 0}, {0.5f, 1, 0, 0}, {0.75f, 1, 0.25f, 0}, {1, 1, 0.5f, 0},
        {1, 1, 0.75f, 0},    {1, 1, 1, 0},    {1, 1, 1, 0.5f},      {1, 1, 1, 1},
    };
    // The inserted tween c ends at 1.5 without pushing the end of the sequence back, so d still
    // starts at 1.5 and "done" comes with the eighth frame, at 2 s.
    const std::vector<std::string> logAfter[] = {
        {"quarter"},
        {"quarter"},
        {"quarter"},
        {"quarter"},
        {"quarter"},
        {"quarter", "interval over"},
        {"quarter", "interval over"},
        {"quarter", "interval over", "done"},
    };
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        Step(0.25f);
        EXPECT_EQ(values, expected[frame]) << "after frame " << frame + 1;
        EXPECT_EQ(log, logAfter[frame]) << "after frame " << frame + 1;
    }
}

TEST_F(SequenceTest, LaterTweenOfTheSameValueStartsFromWhereTheEarlierLeftIt) {
    float y = 0;
    const Sequence sequence = Sequence::Create()
                                  .Append(To(y, -200, 0.25f))
                                  .AppendInterval(1)
                                  .Append(To(y, 0, 0.25f))
                                  .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Step(0.25f);
    EXPECT_EQ(y, -200);
    Step(0.25f, 4);
    EXPECT_EQ(y, -200);
    // The second tween starts at 1.25 s, so this is its halfway point between -200 and 0. Had it
    // read its start when the sequence was built, it would run from 0 to 0 and y would not pass
    // through -100.
    Step(0.125f);
    EXPECT_EQ(y, -100);
    Step(0.125f);
    EXPECT_EQ(y, 0);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, DelaysAndPrependedIntervalsHoldTheChildren) {
    // Prepending shifts the child that is already placed, while SetDelay holds back the whole
    // sequence. Both leave the child half played after 1 s.
    Sequence::Create().Append(Move(0, 1)).PrependInterval(0.5f);
    Sequence::Create().Append(Move(1, 1)).SetDelay(0.5f);
    Step(0.5f);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    Step(0.5f);
    EXPECT_EQ(values[0], 0.5f);
    EXPECT_EQ(values[1], 0.5f);
}

TEST_F(SequenceTest, CallbacksAtOneTimeFireInTheOrderAdded) {
    // All three callbacks sit at time 0 of a sequence without length. Creating it fires nothing;
    // the first update fires them in the order added, whether inserted or appended, and completes
    // in the same frame.
    const Sequence sequence = Sequence::Create()
                                  .InsertCallback(0, Note("first"))
                                  .AppendCallback(Note("second"))
                                  .InsertCallback(0, Note("third"))
                                  .OnComplete(Note("done"));
    EXPECT_THAT(log, IsEmpty());
    Step(1.0f / 30);
    EXPECT_THAT(log, ElementsAre("first", "second", "third", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        // The fifth step goes past the end, to show that the last value holds and that completion
        // is not reported twice.
        std::vector<float> values; // every quarter second over two loops of 0.5 s
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1, 0.5f, 1, 1}, {"end", "end", "done"}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0}, {"end", "done"}},
    };
    for (const Case& c : cases) {
        // A tween starts from the current value, so without this reset the second case would run
        // from 1 to 1.
        values = {};
        log.clear();
        Sequence::Create()
            .Append(Move(0, 0.5f))
            .AppendCallback(Note("end"))
            .SetLoops(2, c.type)
            .OnComplete(Note("done"));
        std::vector<float> seen;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Step(0.25f);
            seen.push_back(values[0]);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(log, c.log) << static_cast<int>(c.type);
    }
}

TEST_F(SequenceTest, KillCompletingPlaysToTheEnd) {
    const Sequence sequence = Sequence::Create()
                                  .Append(Move(0, 1))
                                  .AppendCallback(Note("middle"))
                                  .Append(Move(1, 1))
                                  .OnComplete(Note("done"));
    Step(0.25f);
    // Completing from 0.25 s still passes through the rest of the timeline: both children reach 1
    // and "middle" fires before "done". The second call and the later step must add nothing to the
    // log.
    sequence.Kill(true);
    sequence.Kill(true);
    Step(0.25f);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 1);
    EXPECT_THAT(log, ElementsAre("middle", "done"));
}

TEST_F(SequenceTest, KillLeavesChildrenWhereTheyAreAndEndsThem) {
    // The child's handle is kept to show that a child cannot outlive its sequence and go on
    // playing by itself.
    const TweenHandle child = Move(0, 1);
    const Sequence sequence = Sequence::Create().Append(child).OnComplete(Note("done"));
    Step(0.25f);
    sequence.Kill();
    Step(0.25f, 4);
    EXPECT_EQ(values[0], 0.25f);
    EXPECT_FALSE(child.IsActive());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
    // Declared before it is assigned because the callback captures it by reference. The callback
    // runs during a step, when the variable already holds the finished sequence.
    Sequence sequence;
    sequence = Sequence::Create()
                   .Append(Move(0, 0.5f))
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(Move(1, 0.5f))
                   .OnComplete(Note("done"));
    Step(0.25f, 4);
    EXPECT_EQ(values[0], 1);
    // The second tween would begin at the very moment of the callback, so a zero here shows that
    // the kill stops the rest of that frame's work too.
    EXPECT_EQ(values[1], 0);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequenceNestsInASequence) {
    // Two loops of 0.5 s make the inner sequence 1 s long, filling 0.5 to 1.5 s of the outer one.
    // Ending on 1 rather than 0 shows that loops restart by default.
    const Sequence inner = Sequence::Create().Append(Move(1, 0.5f)).SetLoops(2);
    Sequence::Create().Append(Move(0, 0.5f)).Append(inner).OnComplete(Note("done"));
    Step(0.25f, 3);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 0.5f);
    Step(0.25f, 2);
    EXPECT_EQ(values[1], 0.5f); // second loop of the inner sequence
    Step(0.25f);
    EXPECT_EQ(values[1], 1);
    EXPECT_THAT(log, ElementsAre("done"));
}

struct Dummy : Object {
    float value = 0;
};

TEST_F(SequenceTest, DiesWhenAChildsTargetIsDestroyed) {
    auto dummy = std::make_unique<Dummy>();
    Dummy* const raw = dummy.get();
    // The getter and setter hold a raw pointer, so SetTarget is what ties the tween to the life of
    // the object.
    const TweenHandle child =
        Tween::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 1)
            .SetTarget(*dummy);
    const Sequence sequence = Sequence::Create()
                                  .Append(Move(0, 0.25f))
                                  .Append(child)
                                  .AppendCallback(Note("after"))
                                  .OnComplete(Note("done"));
    Step(0.5f);
    dummy.reset();
    Step(0.5f, 3);
    // Even a completing kill must not run the setter, "after" or "done", since the sequence ended
    // along with its child.
    sequence.Kill(true);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_THAT(log, IsEmpty());
}

class SequenceRefusalTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        Console::SetSink([this](Console::Level, std::string_view line) { warnings.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is replaced before the warnings vector is
        // destroyed.
        Console::SetSink({});
        SequenceTest::TearDown();
    }

    std::vector<std::string> warnings;
};

TEST_F(SequenceRefusalTest, RefusesTweensThatAlreadyPlayOrBelongElsewhere) {
    const TweenHandle playing = Move(0, 1);
    Step(0.25f);
    const TweenHandle owned = Move(1, 1);
    // The returned handle is dropped, yet the sequence stays alive and plays, as the value of 0.25
    // below shows.
    Sequence::Create().Append(owned);
    const TweenHandle endless = Move(2, 1).SetLoops(-1);

    const Sequence sequence =
        Sequence::Create().Append(playing).Append(owned).Join(endless).Insert(0, TweenHandle());
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_EQ(sequence.Duration(), 0);
    Step(0.25f);
    EXPECT_EQ(values[0], 0.5f); // still playing on its own
    EXPECT_EQ(values[1], 0.25f);
}

TEST_F(SequenceRefusalTest, RefusesChangesOnceItPlays) {
    Sequence sequence = Sequence::Create().Append(Move(0, 1));
    Step(0.25f);
    const TweenHandle late = Move(1, 1);
    sequence.Append(late).AppendCallback(Note("late"));
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    Step(1);
    EXPECT_EQ(values[1], 1); // the refused tween played by itself
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
