/*
 * Drives the static Input class by hand and checks what game code would read from it. Keys, the
 * gamepad stick and virtual axes are summed into named axes, while the pointer serves as mouse
 * button 0 and as a single touch. Input::BeginFrame marks the frame boundary: it forgets presses
 * and releases but keeps whatever is still held, so events must be fed after it and read before
 * the next one.
 */
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace {
// Each case starts and ends with nothing pressed, as its engine comes and goes.
class InputTest : public ::testing::Test {
protected:
    Engine engine;
};

struct KeyAxisCase {
    KeyCode key;
    const char* axis;
    float value;
};

TEST_F(InputTest, ArrowsAndWasdFeedTheAxes) {
    const KeyAxisCase cases[] = {
        {KeyCode::RightArrow, "Horizontal", 1}, {KeyCode::D, "Horizontal", 1},
        {KeyCode::LeftArrow, "Horizontal", -1}, {KeyCode::A, "Horizontal", -1},
        {KeyCode::UpArrow, "Vertical", 1},      {KeyCode::W, "Vertical", 1},
        {KeyCode::DownArrow, "Vertical", -1},   {KeyCode::S, "Vertical", -1},
    };
    for (const auto& c : cases) {
        // Keys stay held until released, so without the reset a right key from an earlier row
        // would cancel the left key under test.
        Input::Reset();
        Input::SetKey(c.key, true);
        EXPECT_EQ(Input::GetAxis(c.axis), c.value) << c.axis;
        // The string_view makes this compare the text; comparing the two char pointers would
        // compare addresses.
        const char* other = std::string_view(c.axis) == "Horizontal" ? "Vertical" : "Horizontal";
        EXPECT_EQ(Input::GetAxis(other), 0) << other;
    }
}

TEST_F(InputTest, OppositeKeysCancelAndUnknownAxesReadZero) {
    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetKey(KeyCode::D, true);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Fire1"), 0);
}

TEST_F(InputTest, GamepadStickHasADeadZoneAndStillReachesFullTilt) {
    Input::SetGamepadStick({0.15f, 0.1f});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    Input::SetGamepadStick({1, 0});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::SetGamepadStick({0, -0.6f});
    // The range past the dead zone is stretched back to 0..1: the result fits a zone of 0.2, as
    // (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.5f, 1e-5f);
}

TEST_F(InputTest, SourcesAddUpAndClamp) {
    Input::SetKey(KeyCode::RightArrow, true);
    Input::SetVirtualAxis("Horizontal", 0.7f);
    // The sum is 1 + 0.7 = 1.7, cut to 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::SetVirtualAxis("Vertical", -0.4f);
    Input::SetGamepadStick({0, 1});
    // Opposing sources offset each other before any clamping: -0.4 + 1 = 0.6.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.6f, 1e-5f);
}

TEST_F(InputTest, PressesAndReleasesLastOneFrame) {
    Input::SetKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::SetKey(KeyCode::Escape, true); // a repeat is no new press
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, PointerIsButtonZeroAndOneTouch) {
    Input::SetPointer({10, 20}, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Input::BeginFrame();
    // The release frame still counts a touch so that its end can be seen; the count falls to zero
    // one frame later.
    Input::SetPointer({30, 40}, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 1) << "the touch ends in this frame";
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchPhasesFollowThePointerFrameByFrame) {
    using Phase = Touch::Phase;
    // The rows form one continuous sequence with no reset between them, so their order matters:
    // each starts from the pointer state the row before left. Rows with no touch carry a phase
    // only as filler, and it is not compared.
    const struct {
        const char* what;
        std::vector<std::pair<Vector2, bool>> pointer; // what the frame feeds, in order
        int touches;
        Phase phase;
    } frames[] = {
        {"pressed", {{{5, 5}, true}}, 1, Phase::Began},
        {"held still", {}, 1, Phase::Stationary},
        {"dragged", {{{9, 5}, true}}, 1, Phase::Moved},
        {"dragged back where it was", {{{9, 7}, true}, {{9, 5}, true}}, 1, Phase::Stationary},
        {"lifted", {{{9, 5}, false}}, 1, Phase::Ended},
        {"up", {}, 0, Phase::Stationary},
        {"tapped between two frames", {{{3, 3}, true}, {{3, 3}, false}}, 1, Phase::Began},
        {"up after the tap", {}, 0, Phase::Stationary},
    };
    for (const auto& frame : frames) {
        // A phase compares the position with where the last frame left it. Going from (9, 5) to
        // (9, 7) and back within one frame is therefore Stationary, and a tap that begins and ends
        // in one frame still reports Began.
        Input::BeginFrame();
        for (const auto& [position, down] : frame.pointer)
            Input::SetPointer(position, down);
        EXPECT_EQ(Input::touchCount(), frame.touches) << frame.what;
        if (frame.touches > 0) {
            EXPECT_EQ(Input::GetTouch(0).phase, frame.phase) << frame.what;
        }
    }
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameAreBothSeen) {
    Input::SetPointer({0, 0}, true);
    Input::SetPointer({0, 0}, false);
    // Down and up are remembered for the frame separately from the held state, so a quick tap is
    // not lost even though the button already reads as released.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}
} // namespace
