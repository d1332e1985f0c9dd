/*
 * Checks rotations by what they do to vectors and by the angle between them, since one rotation
 * can be written as several quaternions or angle triples. Three helpers carry those comparisons,
 * and the tests use them for Euler angles, interpolation, axis turns and look directions.
 * Quaternion products apply from right to left, which the expected turn order relies on. Inputs
 * without a direction, such as a zero axis, have to give the identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Quaternion.h"

namespace {

// Each component is checked on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-2f) {
    // The angle between the two is compared instead of their components, which may differ in sign.
    EXPECT_LT(Quaternion::Angle(a, b), degrees)
        << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", " << b.y << ", "
        << b.z << ", " << b.w << ")";
}

// Angles are equal modulo 360 (359.9999 and 0 are the same reading).
void ExpectSameAngle(float actual, float expected) {
    // For 359.9999 against 0 the difference is 359.9999, and the other way round is 0.0001, which
    // is within the limit.
    const float difference = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(difference, 360 - difference), 1e-3f) << actual << " vs " << expected;
}

TEST(QuaternionTest, EulerTurnsZThenXThenY) {
    // Right-handed: a quarter turn about z takes up to left.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::up(), {-1, 0, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::up(), {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    // The rightmost factor acts on a vector first: z, then x, then y. Swapping factors gives
    // another rotation.
    const Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 50);
    ExpectSameRotation(Quaternion::Euler(40, 30, 50), composed);
    ExpectSameRotation(Quaternion::Euler(Vector3{40, 30, 50}), composed);
}

TEST(QuaternionTest, EulerAnglesReadBackTheAnglesInZeroTo360) {
    // Each x here lies strictly between -90 and 90, where the angles can be read back one by one.
    // Others come back wrapped: -30 as 330 and 735 as 15.
    const Vector3 cases[] = {{0, 0, 0},       {0, 0, 90},      {0, 0, 180},   {0, 0, 270},     {0, 0, 359},
                             {0, 0, -90},     {0, 0, 45.5f},   {0, 0, 1e-3f}, {30, 0, 0},      {-30, 0, 0},
                             {0, 60, 0},      {0, 200, 0},     {10, 20, 30},  {-45, 120, -60}, {80, 300, 10},
                             {-90 + 1, 0, 0}, {0, 0, 720 + 15}};
    for (const Vector3& angles : cases) {
        const Vector3 read = Quaternion::Euler(angles).eulerAngles();
        for (const float value : {read.x, read.y, read.z}) {
            EXPECT_GE(value, 0);
            // The upper end is excluded, so a full turn has to read as 0 even after rounding.
            EXPECT_LT(value, 360);
        }
        ExpectSameAngle(read.x, angles.x);
        ExpectSameAngle(read.y, angles.y);
        ExpectSameAngle(read.z, angles.z);
        ExpectSameRotation(Quaternion::Euler(read), Quaternion::Euler(angles));
    }
}

TEST(QuaternionTest, EulerAnglesOfAnyRotationGiveThatRotationBack) {
    // Past 90 degrees of x the decomposition picks other angles; looking straight up or
    // down the y and z turns merge. Either way the rotation must be the same.
    const Vector3 cases[] = {{90, 0, 0}, {-90, 30, 40}, {120, 10, 20}, {180, 0, 0}, {200, 45, 300}};
    for (const Vector3& angles : cases) {
        const Vector3 read = Quaternion::Euler(angles).eulerAngles();
        // An x of 180, for example, is the same rotation as y and z both at 180 with x at 0, so
        // comparing single angles would fail on a correct answer.
        ExpectSameRotation(Quaternion::Euler(read), Quaternion::Euler(angles));
    }
}

TEST(QuaternionTest, LerpTakesTheShorterArcAndClamps) {
    // -170 is the same as 190, so the short arc to 170 is 20 degrees long. Half of it ends at 180
    // and a quarter at 190 - 5 = 185.
    const Quaternion from = Quaternion::Euler(0, 0, -170);
    const Quaternion to = Quaternion::Euler(0, 0, 170);
    // Through 180, not through 0.
    ExpectSameAngle(Quaternion::Lerp(from, to, 0.5f).eulerAngles().z, 180);
    ExpectSameAngle(Quaternion::Slerp(from, to, 0.25f).eulerAngles().z, 185);
    // A negated end is the same rotation and gives the same path.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    // The negated end has a dot product of opposite sign with the start, so the sign must be
    // evened out before blending or the path goes the long way.
    ExpectSameRotation(Quaternion::Lerp(from, negated, 0.5f), Quaternion::Lerp(from, to, 0.5f));
    ExpectSameRotation(Quaternion::Lerp(from, to, 3), to);
    ExpectSameRotation(Quaternion::Lerp(from, to, -1), from);
    ExpectSameRotation(Quaternion::Slerp(from, to, 3), to);
    // Unclamped goes on past the end.
    ExpectSameAngle(Quaternion::SlerpUnclamped(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 20), 2)
                        .eulerAngles()
                        .z,
                    30);
    const Quaternion half = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    // Averaging these two unit quaternions gives a length of about 0.92, so the blend has to be
    // normalised to remain a pure rotation.
    EXPECT_NEAR(Quaternion::Dot(half, half), 1, 1e-5f);
}

TEST(QuaternionTest, AngleAxisInverseAndAngle) {
    // The axis has length 2 on purpose: only its direction may count.
    const Quaternion turn = Quaternion::AngleAxis(90, {0, 0, 2});
    ExpectSameRotation(turn, Quaternion::Euler(0, 0, 90));
    ExpectSameRotation(turn * turn.Inverse(), Quaternion::identity());
    ExpectNear(Quaternion::Inverse(turn) * (turn * Vector3{1, 2, 3}), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), turn), 90, 1e-3f);
    // 10 and 350 are 340 apart as numbers but 20 apart as rotations.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20, 1e-2f);
    ExpectSameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30, 1e-2f);
    // The step of 200 is larger than the 90 degrees left, so it ends on the target without passing
    // it.
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 200), to);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    const Quaternion look = Quaternion::LookRotation({1, 0, 0}, Vector3::up());
    ExpectNear(look * Vector3::forward(), {1, 0, 0});
    ExpectNear(look * Vector3::up(), {0, 1, 0});
    const Vector3 direction = Vector3{-1, 2, -3}.normalized();
    const Quaternion tilted = Quaternion::LookRotation(direction, {0, 0, -1});
    ExpectNear(tilted * Vector3::forward(), direction);
    // The up hint is not at right angles to the direction, so the turned up axis cannot match it.
    // What must hold is that right stays perpendicular to the hint, which keeps up in the plane of
    // forward and hint.
    EXPECT_NEAR(Vector3::Dot(tilted * Vector3::right(), {0, 0, -1}), 0, 1e-5f);
    // Up along forward: still points forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
    // A zero direction points nowhere, so no turn is made.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    // The last two pairs point in opposite ways, where the cross product is zero and gives no
    // axis. Some perpendicular axis must be chosen instead; one fixed to x or y would fail one of
    // the two pairs.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}},
                                {{0, 0, 3}, {1, 1, 0}},
                                {{1, 2, 3}, {1, 2, 3}},
                                {{0, 1, 0}, {0, -1, 0}},
                                {{1, 0, 0}, {-2, 0, 0}}};
    for (const auto& [from, to] : pairs) {
        // A rotation keeps length, so both sides are scaled to unit length before they are
        // compared.
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(QuaternionTest, NormalizedHasUnitLengthAndZeroGivesIdentity) {
    // Dividing by the length leaves about 0.7071 in z and w, the sine and cosine of 45 degrees,
    // which is a 90 degree turn about z.
    const Quaternion q = Quaternion{0, 0, 2, 2}.normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-6f);
    ExpectSameRotation(q, Quaternion::Euler(0, 0, 90));
    // Dividing by a length of zero would fill the quaternion with NaN.
    ExpectSameRotation(Quaternion{0, 0, 0, 0}.normalized(), Quaternion::identity());
    ExpectSameRotation(Quaternion{}, Quaternion::identity());
}

} // namespace
