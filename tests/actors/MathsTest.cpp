/*
 * Checks the conversion of a direction in the map plane into a rotation about z, in degrees. A
 * table of known headings fixes the values, a round trip through Quaternion::Euler shows that the
 * angle carries the up axis onto the direction, and a sweep holds the result within [0, 360).
 */
#include <gtest/gtest.h>

#include "game/actors/Maths.h"
#include "platform/core/Quaternion.h"

namespace {
struct HeadingCase {
    float x;
    float y;
    float angle;
};

// The angles equal atan2(y, x) in degrees less 90, brought into one positive turn: (1, 1) gives 45
// - 90 = -45, hence 315.
const HeadingCase kHeadings[] = {
    {0, 1, 0},                       // up
    {-1, 0, 90},                     // left
    {0, -1, 180},                    // down
    {1, 0, 270},                     // right
    {-1, 1, 45},        {1, 1, 315}, // just short of a full turn, never negative
    {0.5f, -0.5f, 225}, {0, 0, 270}, // atan2 of nothing is 0: the heading of "right"
};

TEST(Vector2ToAngle, GivesTheZAngleOfEachDirection) {
    for (const HeadingCase& c : kHeadings)
        EXPECT_NEAR(Maths::Vector2ToAngle(c.x, c.y), c.angle, 1e-4f) << c.x << ", " << c.y;
}

TEST(Vector2ToAngle, TurnsTheUpAxisOntoTheDirection) {
    for (const HeadingCase& c : kHeadings) {
        // A zero vector has no direction to compare with; only its table value is checked.
        if (c.x == 0 && c.y == 0)
            continue;
        const Vector3 up = Quaternion::Euler(0, 0, Maths::Vector2ToAngle(c.x, c.y)) * Vector3::up();
        const Vector3 direction = Vector3{c.x, c.y, 0}.normalized();
        EXPECT_NEAR(up.x, direction.x, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(up.y, direction.y, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(up.z, 0, 1e-5f);
    }
}

TEST(Vector2ToAngle, StaysWithinAFullTurn) {
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vector3 d = Quaternion::Euler(0, 0, static_cast<float>(degrees)) * Vector3::up();
        const float angle = Maths::Vector2ToAngle(d.x, d.y);
        EXPECT_GE(angle, 0) << degrees;
        // The bound is strict because a tiny negative angle plus 360 can round to 360 itself in
        // float.
        EXPECT_LT(angle, 360) << degrees;
    }
}
} // namespace
