/*
 * Drives two on-screen counters and a collider-stripping tool through a bare Engine and checks the
 * values and text they produce. Frames are stepped by hand with chosen lengths, so the game clock
 * is known at each check and the expected rates can be worked out exactly. The tap tests feed the
 * pointer between frames and read the stored tap times back. The frame-rate tests read a label
 * after one step and after many. The collider test captures the console lines to check the
 * reported counts.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/devtools/Destroy3DColliders.h"
#include "game/devtools/FPSDisplayCustom.h"
#include "game/devtools/TapPerSecDisplay.h"
#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {
// A quarter second is exact in binary, so the summed frame times compare equal to literals such as
// 0.25f and 0.5f.
constexpr float kFrame = 0.25f;

class TapPerSecDisplayTest : public ::testing::Test {
protected:
    // Declared before the display because members are built in this order: the engine already
    // exists when the object is created.
    Engine engine;
    TapPerSecDisplay* display = GameObject::Create("Taps")->AddComponent<TapPerSecDisplay>();

    // The window loop forgets a frame's presses and releases before feeding the next one.
    void Frame() {
        engine.Frame(kFrame);
        Input::BeginFrame();
    }
    // Press and release both arrive before the next frame, so a touch that is over by the time of
    // the update must still be counted.
    void Tap() {
        Input::SetPointer({10, 10}, true);
        Input::SetPointer({10, 10}, false);
    }
};

// A touch counts once, at the frame that first sees it, and leaves when it is exactly one second
// old: the tap stamped 0.25 is gone at 1.25, while the one at 0.5 stays until later.
TEST_F(TapPerSecDisplayTest, CountsTheTouchesThatBeganWithinTheLastSecond) {
    Tap();
    Frame(); // at 0.25
    Input::SetPointer({10, 10}, true);
    Frame(); // 0.5: a press held on is one touch
    Frame();
    Input::SetPointer({20, 10}, true);
    Frame(); // dragged, not a new touch
    EXPECT_EQ(display->taps, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(display->tapsPerSecond, 2);
    Input::SetPointer({20, 10}, false);
    Frame(); // 1.25: the first tap is a second old
    EXPECT_EQ(display->taps, (std::vector<float>{0.5f}));
    EXPECT_EQ(display->tapsPerSecond, 1);
}

TEST_F(TapPerSecDisplayTest, AgedNeighboursLeaveOneFrameApart) {
    display->taps = {0.1f, 0.2f, 0.9f};
    Frame(); // 0.25: nothing is a second old
    EXPECT_EQ(display->taps.size(), 3u);
    // Four more frames reach 1.25, where 0.1 and 0.2 are both over a second old, yet one entry
    // leaves in that update. At 1.0 neither had aged enough.
    for (int i = 0; i < 4; ++i)
        Frame(); // 1.25
    EXPECT_EQ(display->taps, (std::vector<float>{0.2f, 0.9f})) << "the second slid into the first's slot";
    EXPECT_EQ(display->tapsPerSecond, 2);
    Frame(); // 1.5
    EXPECT_EQ(display->taps, (std::vector<float>{0.9f}));
}

// Where the label goes is the diagnostics' layout: the count alone, without a stray bracket.
TEST_F(TapPerSecDisplayTest, TheLabelShowsTheRateWithOneDecimal) {
    GameObject* label = GameObject::Create("Label");
    label->AddComponent<RectTransform>();
    display->label = label->AddComponent<Text>();
    Tap();
    Frame();
    EXPECT_EQ(display->label->text(), "TPS 1.0");
}

TEST(FPSDisplayCustomTest, ShowsTheSmoothedFrameRate) {
    Engine engine;
    GameObject* object = GameObject::Create("Fps");
    auto* fps = object->AddComponent<FPSDisplayCustom>();
    fps->TextFps = object->AddComponent<Text>();
    // The smoothing moves a tenth of the gap each frame: 0 + (0.1 - 0) * 0.1 = 0.01, shown as 1 /
    // 0.01 = 100 fps.
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(fps->deltaTime, 0.01f) << "a tenth of the way from 0";
    EXPECT_EQ(fps->TextFps->text(), "100 fps");
    // Each frame leaves nine tenths of the gap, so after 200 frames the value has settled at 0.04,
    // which is 25 fps.
    for (int i = 0; i < 200; ++i)
        engine.Frame(0.04f);
    EXPECT_EQ(fps->TextFps->text(), "25 fps");
}

// The window steps the game 30 times a second and draws 60 times: the drawing's rate, and the
// simulation's beneath it.
TEST(FPSDisplayCustomTest, InTheWindowShowsTheDrawingRateAndTheStepsBeneath) {
    Engine engine;
    GameObject* object = GameObject::Create("Fps");
    auto* fps = object->AddComponent<FPSDisplayCustom>();
    fps->TextFps = object->AddComponent<Text>();
    Time::drawDeltaTime = 1.0f / 60;
    Time::stepsPerSecond = 30;
    for (int i = 0; i < 200; ++i)
        engine.Frame(1.0f / 30);
    EXPECT_EQ(fps->TextFps->text(), "60 fps\n30 sim/s");
    // These values are static and outlive the engine, so they are cleared once the test is done
    // with them.
    Time::Reset();
}

TEST(Destroy3DCollidersTest, StripsTheBoxesAndSpheresOfTheWholeTreeAndSaysHowMany) {
    Engine engine;
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    GameObject* root = GameObject::Create("Model");
    root->AddComponent<BoxCollider>();
    GameObject* child = GameObject::Create("Arm", &root->transform());
    child->AddComponent<SphereCollider>();
    child->AddComponent<BoxCollider>();
    // Makes the child inactive before stripping, so a search limited to active objects would miss
    // its two colliders.
    child->SetActive(false);
    GameObject* outside = GameObject::Create("Elsewhere");
    outside->AddComponent<BoxCollider>();

    // No frame runs before the checks, so the colliders must be gone as soon as the call returns.
    // The root and its child hold two boxes and one sphere.
    root->AddComponent<Destroy3DColliders>()->DestroyCollider();
    EXPECT_EQ(root->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(child->GetComponent<BoxCollider>(), nullptr) << "inactive children too";
    EXPECT_EQ(child->GetComponent<SphereCollider>(), nullptr);
    EXPECT_NE(outside->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Destroyed 2 box colliders", "Destroyed 1 sphere colliders"}));
    // The sink holds a reference to the local list, so it has to be removed before that list is
    // destroyed.
    Console::SetSink(nullptr);
}
} // namespace
