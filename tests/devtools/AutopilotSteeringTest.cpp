/*
 * Checks the autopilot's choice of direction as a pure function: a Sight goes in, a heading comes
 * out, and no scene or engine is needed. The parameterised cases cover the default style and a
 * second table covers the hunter and the reckless one. Headings are compared by component with a
 * small tolerance, as they are normalised floats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/devtools/AutopilotSteering.h"

namespace {
using Sight = AutopilotSteering::Sight;
using Crowd = AutopilotSteering::Crowd;

// A Sight is written as own position, own crowd's size, the other crowds with position and size,
// the neutrals' positions, and a last vector that is zero in every case here.
struct HeadingCase {
    std::string name;
    Sight sight;
    Vector2 expected; // zero: no turn
};

class AutopilotHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(AutopilotHeading, PicksTheWayAPlayerWould) {
    const Vector2 heading = AutopilotSteering::Heading(GetParam().sight);
    EXPECT_NEAR(heading.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(heading.y, GetParam().expected.y, 1e-4f);
}

// Most cases lie on one axis, so the expected heading is a plain unit vector. In the last one,
// larger crowds at (8, 0) and (0, 8) push equally left and down; (-1, -1) scaled to length 1 gives
// -0.7071 on each axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotHeading,
    ::testing::Values(
        HeadingCase{"NothingInSightAtTheMiddleStaysOnCourse", {{0, 0}, 5, {}, {}, {0, 0}}, {0, 0}},
        HeadingCase{"NothingInSightFarOutHeadsBackToTheMiddle", {{50, 0}, 5, {}, {}, {0, 0}}, {-1, 0}},
        HeadingCase{"GoesForTheNeutrals", {{0, 0}, 5, {}, {{0, 10}, {0, 20}}, {0, 0}}, {0, 1}},
        HeadingCase{"TheNearerNeutralsWin", {{0, 0}, 5, {}, {{3, 0}, {-30, 0}}, {0, 0}}, {1, 0}},
        HeadingCase{"FleesALargerCrowdNearby", {{0, 0}, 5, {Crowd{{10, 0}, 50}}, {{20, 0}}, {0, 0}}, {-1, 0}},
        HeadingCase{"ALargerCrowdFarAwayDoesNotScareIt",
                    {{0, 0}, 5, {Crowd{{100, 0}, 50}}, {{0, -10}}, {0, 0}},
                    {0, -1}},
        HeadingCase{
            "AnEqualCrowdIsNeitherFledNorChased", {{0, 0}, 5, {Crowd{{5, 0}, 5}}, {{0, 8}}, {0, 0}}, {0, 1}},
        HeadingCase{"ChasesASmallerCrowd", {{0, 0}, 30, {Crowd{{0, -10}, 10}}, {}, {0, 0}}, {0, -1}},
        HeadingCase{"FleesTwoLargerCrowdsBetweenThem",
                    {{0, 0}, 5, {Crowd{{8, 0}, 40}, Crowd{{0, 8}, 40}}, {}, {0, 0}},
                    {-0.70710678f, -0.70710678f}}),
    [](const auto& info) { return info.param.name; });

// The test styles: kills for the hunter, the player's death for the reckless one.
TEST(AutopilotSteering, TheTestStylesRunAtTheCrowdsTheyAreAfter) {
    using Style = AutopilotSteering::Style;
    // Own size is 5. The only smaller crowd is 90 away at (0, -90), so the hunter heads down; of
    // the two larger ones the nearer is 8 away at (8, 0), so the reckless one heads right.
    const Sight mixed{
        {0, 0}, 5, {Crowd{{8, 0}, 40}, Crowd{{0, -90}, 2}, Crowd{{0, 30}, 9}}, {{-3, 0}}, {0, 0}};
    // At size 50 no crowd is larger, so the reckless style falls back to the nearest, 20 to the
    // left rather than 40 up.
    const Sight allSmaller{{0, 0}, 50, {Crowd{{0, 40}, 3}, Crowd{{-20, 0}, 4}}, {}, {0, 0}};
    // At size 1 the hunter has nothing to chase and flees the 40 on its right, ignoring the
    // neutral at (0, 10).
    const Sight noneSmaller{{0, 0}, 1, {Crowd{{10, 0}, 40}}, {{0, 10}}, {0, 0}};
    const struct {
        const char* name;
        const Sight& sight;
        Style style;
        Vector2 expected;
    } cases[] = {
        {"the hunter goes for a smaller crowd however far", mixed, Style::Hunter, {0, -1}},
        {"with none smaller the hunter plays carefully", noneSmaller, Style::Hunter, {-1, 0}},
        {"the reckless one walks into the nearest larger crowd", mixed, Style::Reckless, {1, 0}},
        {"with none larger it runs at the nearest crowd", allSmaller, Style::Reckless, {-1, 0}},
    };
    for (const auto& c : cases) {
        const Vector2 heading = AutopilotSteering::Heading(c.sight, c.style);
        EXPECT_NEAR(heading.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(heading.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST(AutopilotSteering, SpreadGrowsWithTheCrowd) {
    EXPECT_FLOAT_EQ(AutopilotSteering::Spread(0), 0);
    EXPECT_LT(AutopilotSteering::Spread(10), AutopilotSteering::Spread(100));
    // A negative size counts as an empty crowd and gives no spread.
    EXPECT_FLOAT_EQ(AutopilotSteering::Spread(-3), 0);
}
} // namespace
