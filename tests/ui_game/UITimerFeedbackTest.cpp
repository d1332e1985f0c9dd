/*
 * Follows the match timer's pop-up as it slides between x = -1145, behind the left edge, and x =
 * -550, in view. A plain pop slides in, holds and leaves by itself within about a second. The
 * count-down enters at 5, stays in place while its text changes, and leaves at 0. Tests call Pop,
 * advance the frames by a known time and read the position, the canvas and the two faces, so the
 * expected values depend on the slide and hold times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UITimerFeedback.h"
#include "tests/ui_game/HudFixture.h"

namespace {

class UITimerFeedbackTest : public HudFixture {
protected:
    float X() const { return timer.references.PopUpRect->anchoredPosition().x; }
    float Y() const { return timer.references.PopUpRect->anchoredPosition().y; }
    bool CanvasOn() const { return timer.references.Canvas->enabled(); }
    bool ClassicShown() const { return timer.references.ClassicObject->activeSelf(); }
    bool LastTenShown() const { return timer.references.LastTenObject->activeSelf(); }
    std::string ClassicText() const { return timer.references.ClassicTimeText->text(); }
    std::string CountDownText() const { return timer.references.LastTenTimeText->text(); }

    // Built by the member initialiser, which runs after the base class is constructed, so hudRoot
    // must be ready by then.
    UITimerFeedback& timer = HudWidgetBuilder::BuildTimerFeedback(*hudRoot);
};

TEST_F(UITimerFeedbackTest, StartsHiddenBehindTheLeftEdge) {
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(timer.IsDisplayed());
    EXPECT_FLOAT_EQ(X(), -1145);
}

TEST_F(UITimerFeedbackTest, PopChoosesTheFaceBySecondsLeft) {
    struct Case {
        int secondsLeft;
        bool canvas;
        bool classic, lastTen;
        const char* classicText;
        const char* countDownText;
    };
    // Each on a fresh pop-up, 0.2 s after the call.
    const Case cases[] = {
        {90, false, true, false, "", ""},    {61, false, true, false, "", ""},
        {60, true, true, false, "60s", ""},  {30, true, true, false, "30s", ""},
        {6, true, true, false, "6s", ""},    {5, true, false, true, "", "00:05"},
        {4, true, true, false, "", "00:04"}, {1, true, true, false, "", "00:01"},
    };
    // 61 shows nothing and 60 does, so the upper limit is inclusive. Only 5 swaps the faces: on a
    // fresh pop-up 4 and 1 switch the canvas on and write the count-down text, but the classic
    // face stays up because the 5 never came.
    for (const Case& c : cases) {
        UITimerFeedback& fresh = HudWidgetBuilder::BuildTimerFeedback(*hudRoot);
        fresh.Pop(c.secondsLeft);
        Advance(0.2f);
        const UITimerFeedback::EditorReferences& r = fresh.references;
        EXPECT_EQ(r.Canvas->enabled(), c.canvas) << c.secondsLeft;
        EXPECT_EQ(r.ClassicObject->activeSelf(), c.classic) << c.secondsLeft;
        EXPECT_EQ(r.LastTenObject->activeSelf(), c.lastTen) << c.secondsLeft;
        EXPECT_EQ(r.ClassicTimeText->text(), c.classicText) << c.secondsLeft;
        EXPECT_EQ(r.LastTenTimeText->text(), c.countDownText) << c.secondsLeft;
    }
}

TEST_F(UITimerFeedbackTest, PlainPopSlidesInHoldsAndSlidesOut) {
    // Pop takes effect before any frame runs: the pop-up counts as displayed while it still waits
    // at the edge. It goes on counting as displayed through the slide out, until it is back at
    // -1145.
    timer.Pop(30);
    EXPECT_TRUE(timer.IsDisplayed());
    EXPECT_FLOAT_EQ(X(), -1145);
    EXPECT_FLOAT_EQ(Y(), 0);

    Advance(2 * FrameTime);
    EXPECT_GT(X(), -1145);
    EXPECT_LT(X(), -550);
    Advance(2 * FrameTime); // 0.133 s: in
    EXPECT_FLOAT_EQ(X(), -550);
    Advance(0.733f); // 0.867 s: still held
    EXPECT_FLOAT_EQ(X(), -550);
    EXPECT_TRUE(timer.IsDisplayed());
    Advance(2 * FrameTime); // 0.933 s: leaving
    EXPECT_LT(X(), -550);
    EXPECT_GT(X(), -1145);
    EXPECT_TRUE(timer.IsDisplayed());
    Advance(3 * FrameTime); // 1.033 s: gone
    EXPECT_FLOAT_EQ(X(), -1145);
    EXPECT_FALSE(timer.IsDisplayed());
    // The canvas stays on: the next pop comes from behind the edge.
    EXPECT_TRUE(CanvasOn());
}

// The second pop must cancel the first one's remaining slide, not run beside it. At 1.3 s after
// the first pop, that pop would already have left, but the second is only 0.8 s old and still
// holds. Another 0.3 s makes it 1.1 s old, past its end.
TEST_F(UITimerFeedbackTest, NewPlainPopRestartsFromTheEdge) {
    timer.Pop(60);
    Advance(0.5f);
    timer.Pop(30);
    EXPECT_FLOAT_EQ(X(), -1145);
    EXPECT_EQ(ClassicText(), "30s");
    Advance(0.8f); // past the end of the first pop: the second one holds on
    EXPECT_FLOAT_EQ(X(), -550);
    EXPECT_TRUE(timer.IsDisplayed());
    Advance(0.3f);
    EXPECT_FLOAT_EQ(X(), -1145);
    EXPECT_FALSE(timer.IsDisplayed());
}

// What the match timer asks for in a 120 s match, one pop per second as the clock changes.
TEST_F(UITimerFeedbackTest, MatchOf120SecondsShowsPlainPopsThenTheCountDown) {
    struct Seen {
        int secondsLeft;
        bool canvas, displayed;
        bool classic, lastTen;
        std::string text;
        float x;
    };
    std::vector<Seen> seen;
    // Records the text of whichever face is active, so a row also shows what an already hidden
    // pop-up still holds.
    const auto look = [&](int secondsLeft) {
        seen.push_back({secondsLeft, CanvasOn(), timer.IsDisplayed(), ClassicShown(), LastTenShown(),
                        LastTenShown() ? CountDownText() : ClassicText(), X()});
    };
    // 90 is asked for but lies above the limit of 60, so its row stays hidden. 9 to 6 are not
    // asked for: the 10 has left by then and its text remains.
    const std::vector<int> pops{90, 60, 30, 10, 5, 4, 3, 2, 1, 0};
    for (int secondsLeft = 120; secondsLeft >= 0; --secondsLeft) {
        if (std::find(pops.begin(), pops.end(), secondsLeft) != pops.end())
            timer.Pop(secondsLeft);
        // Looking 0.2 s into the second catches a new pop after its slide in, and a pop from the
        // second before, now 1.2 s old, after its slide out. The remaining 0.8 s completes the
        // second.
        Advance(0.2f);
        if (secondsLeft <= 10 || secondsLeft % 30 == 0)
            look(secondsLeft);
        Advance(0.8f);
    }

    const std::vector<Seen> expected{
        {120, false, false, true, false, "", -1145},    {90, false, false, true, false, "", -1145},
        {60, true, true, true, false, "60s", -550},     {30, true, true, true, false, "30s", -550},
        {10, true, true, true, false, "10s", -550},     {9, true, false, true, false, "10s", -1145},
        {8, true, false, true, false, "10s", -1145},    {7, true, false, true, false, "10s", -1145},
        {6, true, false, true, false, "10s", -1145},    {5, true, true, false, true, "00:05", -550},
        {4, true, true, false, true, "00:04", -550},    {3, true, true, false, true, "00:03", -550},
        {2, true, true, false, true, "00:02", -550},    {1, true, true, false, true, "00:01", -550},
        {0, false, false, false, true, "00:00", -1145},
    };
    // Stops the test when the counts differ, since the loop indexes both lists by the same i.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        const Seen& e = expected[i];
        EXPECT_EQ(s.secondsLeft, e.secondsLeft);
        EXPECT_EQ(s.canvas, e.canvas) << s.secondsLeft;
        EXPECT_EQ(s.displayed, e.displayed) << s.secondsLeft;
        EXPECT_EQ(s.classic, e.classic) << s.secondsLeft;
        EXPECT_EQ(s.lastTen, e.lastTen) << s.secondsLeft;
        EXPECT_EQ(s.text, e.text) << s.secondsLeft;
        EXPECT_FLOAT_EQ(s.x, e.x) << s.secondsLeft;
    }
}

// Unlike a plain pop, the end of the count-down switches the canvas off, but only once the slide
// is over; sooner would cut the slide short.
TEST_F(UITimerFeedbackTest, ZeroSlidesTheCountDownOutThenSwitchesTheCanvasOff) {
    timer.Pop(5);
    Advance(1);
    timer.Pop(0);
    // The count-down stops counting as displayed as soon as 0 is asked for, while it is still in
    // view. A plain pop does so only after it has left.
    EXPECT_FALSE(timer.IsDisplayed());
    EXPECT_EQ(CountDownText(), "00:00");
    Advance(2 * FrameTime);
    EXPECT_TRUE(CanvasOn());
    EXPECT_LT(X(), -550);
    EXPECT_GT(X(), -1145);
    Advance(2 * FrameTime);
    EXPECT_FLOAT_EQ(X(), -1145);
    EXPECT_FALSE(CanvasOn());
}

// UpdateCountDown by itself neither switches the canvas on nor starts a slide, whereas Pop(4) on a
// fresh pop-up does switch the canvas on.
TEST_F(UITimerFeedbackTest, CountDownWithoutItsStartOnlyChangesTheText) {
    timer.UpdateCountDown(3);
    Advance(0.2f);
    EXPECT_EQ(CountDownText(), "00:03");
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(timer.IsDisplayed());
    EXPECT_FALSE(LastTenShown());
    EXPECT_FLOAT_EQ(X(), -1145);
}

// At 0.5 s the pop-up is holding, with its slide out still ahead. The check is that the later
// frames run without a crash; timer refers to a destroyed object from here on and must not be
// read.
TEST_F(UITimerFeedbackTest, DiesQuietlyWithItsObjectMidSlide) {
    timer.Pop(30);
    Advance(0.5f);
    Object::Destroy(&timer.gameObject());
    Advance(1); // the slide would end now: nothing of the pop-up is touched
    SUCCEED();
}

} // namespace
