/*
 * Samples a curve at 101 evenly spaced inputs, from 0 to 1 in steps of 0.01, and fails the node
 * when a sample lies more than 0.001 outside 0..1.
 */
#include "game/content/CurveChecks.h"

void RequireUnitCurve(const ContentValue& node, const AnimationCurve& curve) {
    constexpr int samples = 100;
    constexpr float tolerance = 0.001f;
    for (int i = 0; i <= samples; ++i) {
        const float value = curve.Evaluate(static_cast<float>(i) / samples);
        if (value < -tolerance || value > 1 + tolerance) {
            node.Fail("must stay within 0..1 for inputs 0..1");
        }
    }
}
