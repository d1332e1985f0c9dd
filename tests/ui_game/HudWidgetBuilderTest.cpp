/*
 * Builds the timer and kill pop-ups under the HUD root and checks where they land in pixels, using
 * the list of items the canvas would draw. A test triggers a pop-up, advances whole frames to let
 * it slide, then collects the draw list again and looks items up by object name. The order of the
 * collected items also shows which graphic covers which.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UIKillNotification.h"
#include "game/ui/UITimerFeedback.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/Text.h"
#include "tests/ui_game/HudFixture.h"

namespace {

// Where the built pop-ups end up on the reference phone screen.
class HudWidgetBuilderTest : public HudFixture {
protected:
    struct Drawn {
        std::string name;
        Rect bounds; // pixels
    };

    // What the renderer would draw of the widget under `root`, in drawing order.
    static std::vector<Drawn> DrawnUnder(const Component& root) {
        // The draw list covers all canvases, so items outside the given widget's subtree are
        // dropped. The order of the rest is kept, because one test reads it as the painting order.
        std::vector<Drawn> drawn;
        for (const CanvasDrawItem& item : CanvasDrawList::Collect()) {
            if (!item.graphic->transform().IsChildOf(root.transform()))
                continue;
            // The box grows from the first corner over all of them, so it holds whatever the order
            // or rotation of the corners.
            float xMin = item.corners[0].x, xMax = xMin, yMin = item.corners[0].y, yMax = yMin;
            for (const Vector2& corner : item.corners) {
                xMin = std::min(xMin, corner.x);
                xMax = std::max(xMax, corner.x);
                yMin = std::min(yMin, corner.y);
                yMax = std::max(yMax, corner.y);
            }
            drawn.push_back({item.graphic->gameObject().name(), Rect::MinMax(xMin, yMin, xMax, yMax)});
        }
        return drawn;
    }

    // A missing name marks the test as failed but does not stop it; the empty rectangle just lets
    // the caller go on.
    static Rect Find(const std::vector<Drawn>& drawn, const std::string& name) {
        for (const Drawn& d : drawn)
            if (d.name == name)
                return d.bounds;
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }

    static bool OnScreen(const Rect& r) {
        return r.xMin() >= 0 && r.xMax() <= 1242 && r.yMin() >= 0 && r.yMax() <= 2208;
    }

    // The base fixture has already set hudRoot when these initialisers run. The timer must stay
    // declared before the kill notification, which is given its address.
    UITimerFeedback& timer = HudWidgetBuilder::BuildTimerFeedback(*hudRoot);
    UIKillNotification& kill = HudWidgetBuilder::BuildKillNotification(*hudRoot, &timer);
};

TEST_F(HudWidgetBuilderTest, NothingIsDrawnBeforeTheFirstPop) {
    EXPECT_TRUE(DrawnUnder(timer).empty());
    EXPECT_TRUE(DrawnUnder(kill).empty());
}

TEST_F(HudWidgetBuilderTest, ShownTimePopUpIsOnScreenAndHiddenOneWhollyOff) {
    timer.Pop(30);
    // 0.2 s is six frames, enough for the pop-up to reach its resting place.
    Advance(0.2f);
    const std::vector<Drawn> shown = DrawnUnder(timer);
    // The ribbon's left 550 units stay behind the edge; its last 595 show.
    EXPECT_FLOAT_EQ(Find(shown, "PopUp").xMin(), -550);
    // From -550 to 595 the ribbon is 1145 pixels wide.
    EXPECT_FLOAT_EQ(Find(shown, "PopUp").xMax(), 595);
    for (const char* name : {"Tip", "Caption", "Time", "TimeThickness"})
        EXPECT_TRUE(OnScreen(Find(shown, name))) << name;
    // The shadow is drawn first, under the time.
    const auto order = [&](const std::string& name) {
        // Gives the position in drawing order. An absent name would give the list's size, but the
        // Find calls above have already reported that.
        return std::find_if(shown.begin(), shown.end(), [&](const Drawn& d) { return d.name == name; }) -
               shown.begin();
    };
    EXPECT_LT(order("TimeThickness"), order("Time"));

    Advance(1);
    for (const Drawn& d : DrawnUnder(timer))
        EXPECT_LE(d.bounds.xMax(), 0) << d.name;
}

TEST_F(HudWidgetBuilderTest, LoweredKillPopUpClearsTheCountDown) {
    // The count-down is popped first, so the kill pop-up appears while that place is taken. Its
    // ribbon's top edge must then lie strictly under the count-down's bottom edge.
    timer.Pop(5);
    kill.Show();
    Advance(0.2f);
    const Rect countDown = Find(DrawnUnder(timer), "PopUp");
    const std::vector<Drawn> killShown = DrawnUnder(kill);
    const Rect killRibbon = Find(killShown, "PopUp");
    EXPECT_LT(killRibbon.yMax(), countDown.yMin());
    for (const char* name : {"Tip", "Caption", "Killed", "KilledThickness"})
        EXPECT_TRUE(OnScreen(Find(killShown, name))) << name;
}

} // namespace
