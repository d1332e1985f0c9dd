/*
 * Checks the easing curves as plain functions from time to progress, first against sample values,
 * then at both ends, then by scanning for how far the back curves leave the 0 to 1 range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Ease.h"

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// The In and Out forms mirror each other, so InBack at 0.75 is 1 minus OutBack at 0.25: 1 -
// 0.8174097 = 0.1825903.
TEST(EaseTest, ValuesAtSampleTimes) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InBack, 0.75f, 0.1825903f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack}) {
        EXPECT_NEAR(ApplyEase(ease, 0), 0, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(ApplyEase(ease, 1), 1, 1e-6f) << static_cast<int>(ease);
    }
}

TEST(EaseTest, BackEasesOvershootByAboutTenPercent) {
    // Zero works as a starting bound because OutBack rises above it and InBack dips below it.
    // OutBack peaks near t = 0.58, which a few coarse samples could miss.
    float highest = 0;
    float lowest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        highest = std::max(highest, ApplyEase(Ease::OutBack, t));
        lowest = std::min(lowest, ApplyEase(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 0.002f);
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
}

} // namespace
