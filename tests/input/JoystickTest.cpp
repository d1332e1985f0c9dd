/*
 * Drives an on-screen joystick through whole engine frames and checks the axes it publishes to
 * Input. The fixture builds one joystick with a range of 100, and Frame feeds a pointer state and
 * steps the engine once. A press sets the base position, later frames measure the tilt from it,
 * and a release or disabling brings the axes back to zero.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        joystick->MovementRange = 100;
    }

    // One frame with the pointer at position, down or up.
    void Frame(Vector2 position, bool down) {
        // The pointer is set before the engine steps, so the joystick's reaction can be checked as
        // soon as Frame returns.
        Input::BeginFrame();
        Input::SetPointer(position, down);
        engine.Frame(kFrame);
    }

    Engine engine;
    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, AppearsWherePointerGoesDownAndTiltsWithIt) {
    Frame({200, 300}, true);
    EXPECT_TRUE(joystick->IsShown());
    EXPECT_EQ(joystick->basePosition(), Vector2(200, 300));
    EXPECT_EQ(joystick->axes(), Vector2(0, 0));
    // The offset from the base is (50, -80), which over the range of 100 gives (0.5, -0.8).
    Frame({250, 220}, true);
    EXPECT_FLOAT_EQ(joystick->axes().x, 0.5f);
    EXPECT_FLOAT_EQ(joystick->axes().y, -0.8f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.8f);
    EXPECT_EQ(joystick->stickPosition(), Vector2(250, 220));
}

TEST_F(JoystickTest, BeyondTheRangeTheStickStaysOnTheRim) {
    Frame({0, 0}, true);
    // The offset (300, 400) is 500 long, beyond the range of 100, so only its direction counts:
    // 300/500 = 0.6 and 400/500 = 0.8.
    Frame({300, 400}, true);
    EXPECT_FLOAT_EQ(joystick->axes().x, 0.6f);
    EXPECT_FLOAT_EQ(joystick->axes().y, 0.8f);
}

TEST_F(JoystickTest, PointerDownOverTheInterfaceLeavesItAlone) {
    Input::SetPointerOverInterface(true);
    Frame({200, 300}, true);
    Frame({300, 300}, true);
    EXPECT_FALSE(joystick->IsShown());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(JoystickTest, ReleaseCentresAndHidesByTheSetting) {
    // Both passes use the same joystick, so the second also shows that it can be pressed again
    // after hiding.
    for (const bool hide : {true, false}) {
        joystick->HideOnRelease = hide;
        Frame({200, 300}, true);
        Frame({300, 300}, true);
        Frame({300, 300}, false);
        EXPECT_EQ(joystick->axes(), Vector2(0, 0));
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
        EXPECT_EQ(joystick->IsShown(), !hide);
    }
}

TEST_F(JoystickTest, DrivenAxesHoldUntilThePointerTakesOver) {
    // The 2 is clamped to 1, while -0.25 is in range and kept.
    joystick->SetAxes({2, -0.25f});
    EXPECT_EQ(joystick->axes(), Vector2(1, -0.25f));
    Frame({0, 0}, false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::GetAxis("Vertical"), -0.25f);
    // The first frame of a press puts the base under the pointer, so the driven values give way to
    // a zero tilt.
    Frame({50, 50}, true);
    EXPECT_EQ(joystick->axes(), Vector2(0, 0));
}

TEST_F(JoystickTest, DisablingCentresTheAxes) {
    Frame({0, 0}, true);
    Frame({100, 0}, true);
    joystick->SetEnabled(false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FALSE(joystick->IsShown());
}
} // namespace
