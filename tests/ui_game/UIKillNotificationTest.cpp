/*
 * Drives the kill pop-up against a simulated clock and checks where it stands, what it says and
 * whether its canvas is on. A test writes the name with Set, starts the slide with Show, moves
 * time on with Advance and then reads the pop-up's anchored position. The kill pop-up also holds a
 * pointer to the time-left pop-up, whose state at the moment of Show decides the height at which
 * the kill enters: 0 normally, -235 while the other is on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UIKillNotification.h"
#include "game/ui/UITimerFeedback.h"
#include "tests/ui_game/HudFixture.h"

namespace {

class UIKillNotificationTest : public HudFixture {
protected:
    Vector2 Position() const { return kill.references.PopUpRect->anchoredPosition(); }
    bool CanvasOn() const { return kill.references.Canvas->enabled(); }

    // Must stay declared before kill: members are initialised in declaration order, and kill is
    // built with the address of timer.
    UITimerFeedback& timer = HudWidgetBuilder::BuildTimerFeedback(*hudRoot);
    UIKillNotification& kill = HudWidgetBuilder::BuildKillNotification(*hudRoot, &timer);
};

TEST_F(UIKillNotificationTest, StartsOffWithItsCanvasDisabled) {
    EXPECT_FALSE(CanvasOn());
    EXPECT_FLOAT_EQ(Position().x, -900);
}

TEST_F(UIKillNotificationTest, SetWritesTheNameInItsTeamColour) {
    const Color teamColour{0.2f, 0.6f, 1, 1};
    kill.Set("Brutus", teamColour);
    EXPECT_EQ(kill.references.KilledText->text(), "Brutus");
    EXPECT_EQ(kill.references.KilledText->color(), teamColour);
}

TEST_F(UIKillNotificationTest, ShowSlidesInHoldsAndWaitsOffScreenWithTheCanvasOn) {
    kill.Set("Brutus", Color::red());
    kill.Show();
    EXPECT_TRUE(CanvasOn());
    EXPECT_FLOAT_EQ(Position().x, -900);
    EXPECT_FLOAT_EQ(Position().y, 0);
    Advance(4 * FrameTime); // 0.133 s
    EXPECT_FLOAT_EQ(Position().x, -260);
    Advance(0.733f); // 0.867 s
    EXPECT_FLOAT_EQ(Position().x, -260);
    Advance(5 * FrameTime); // 1.033 s
    EXPECT_FLOAT_EQ(Position().x, -900);
    Advance(1);
    EXPECT_TRUE(CanvasOn());
}

TEST_F(UIKillNotificationTest, EntersLowerWhileTheTimeLeftPopUpIsOnScreen) {
    struct Case {
        const char* name;
        std::vector<int> pops; // one second apart
        float wait;            // after the last pop, before the kill
        float y;
    };
    const Case cases[] = {
        {"no time pop-up yet", {}, 0, 0},
        {"plain pop-up holding", {30}, 0.5f, -235},
        {"plain pop-up gone", {30}, 1.1f, 0},
        {"countdown at 3 s left", {5, 4, 3}, 0, -235},
        {"countdown over", {5, 4, 3, 2, 1, 0}, 0.2f, 0},
        {"above a minute", {90}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own pair of widgets, so a time pop-up still running from the case
        // before cannot push this kill down.
        UITimerFeedback& freshTimer = HudWidgetBuilder::BuildTimerFeedback(*hudRoot);
        UIKillNotification& freshKill = HudWidgetBuilder::BuildKillNotification(*hudRoot, &freshTimer);
        // The clock moves between pops but not after the last, so {5, 4, 3} takes 2 s and c.wait
        // counts from the pop of 3.
        for (size_t i = 0; i < c.pops.size(); ++i) {
            if (i > 0)
                Advance(1);
            freshTimer.Pop(c.pops[i]);
        }
        Advance(c.wait);
        freshKill.Show();
        Advance(4 * FrameTime);
        const Vector2 position = freshKill.references.PopUpRect->anchoredPosition();
        EXPECT_FLOAT_EQ(position.x, -260) << c.name;
        EXPECT_FLOAT_EQ(position.y, c.y) << c.name;
    }
}

TEST_F(UIKillNotificationTest, WithoutATimePopUpItNeverStepsDown) {
    UIKillNotification& alone = HudWidgetBuilder::BuildKillNotification(*hudRoot, nullptr);
    alone.Show();
    EXPECT_FLOAT_EQ(alone.references.PopUpRect->anchoredPosition().y, 0);
}

TEST_F(UIKillNotificationTest, NewKillWhileShowingRestartsFromTheLeftEdge) {
    kill.Show();
    Advance(0.5f);
    kill.Set("Nero", Color::green());
    kill.Show();
    EXPECT_FLOAT_EQ(Position().x, -900);
    Advance(0.7f); // 1.2 s after the first kill, whose pop-up would be gone
    EXPECT_FLOAT_EQ(Position().x, -260);
    // The second Show is now 0.7 + 0.4 = 1.1 s old, past the 1.033 s at which a pop-up has left.
    Advance(0.4f);
    EXPECT_FLOAT_EQ(Position().x, -900);
}

TEST_F(UIKillNotificationTest, TranslateYStepsTheShownPopUpDownThenSwitchesItOff) {
    kill.Show();
    Advance(0.2f);
    kill.TranslateY();
    // Two frames catch the step partway, strictly between 0 and -235. Four frames finish it, and
    // the canvas goes off, unlike after a normal exit to the left.
    Advance(2 * FrameTime);
    EXPECT_LT(Position().y, 0);
    EXPECT_GT(Position().y, -235);
    EXPECT_TRUE(CanvasOn());
    Advance(2 * FrameTime);
    EXPECT_FLOAT_EQ(Position().y, -235);
    EXPECT_FALSE(CanvasOn());
}

TEST_F(UIKillNotificationTest, TranslateYDoesNothingOnceThePopUpIsGone) {
    kill.Show();
    Advance(1.1f);
    kill.TranslateY();
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Position().y, 0);
    EXPECT_TRUE(CanvasOn());
}

} // namespace
