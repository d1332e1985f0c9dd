/*
 * Turns the root of tuning.json into parameters and named curves, led by the table of tunables:
 * its stored rows give the allowed fields, their types and their ranges. A new stored row
 * therefore needs no code here, but the file must then supply it. Checks that involve the zoom
 * curve's shape or two fields together follow once the values are written.
 */
#include "game/content/TuningLoader.h"
#include "game/content/CurveChecks.h"
#include "game/content/Tunables.h"
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The camera must not zoom at an empty crowd, must never zoom back in as the crowd grows
// and must reach about its widest at the largest crowd.
void CheckDezoomCurve(const ContentValue& node, const AnimationCurve& curve) {
    constexpr float tolerance = 0.001f;
    if (std::fabs(curve.Evaluate(0)) > tolerance) {
        node.Fail("must be 0 at 0");
    }
    RequireUnitCurve(node, curve);
    constexpr int samples = 100;
    // Compares points 0.01 apart, from 0 and 0.01 to 0.99 and 1. A step from 0.5 to 0.4995 is
    // within the tolerance, one to 0.498 fails.
    for (int i = 1; i <= samples; ++i) {
        if (curve.Evaluate(static_cast<float>(i) / samples) <
            curve.Evaluate(static_cast<float>(i - 1) / samples) - tolerance) {
            node.Fail("must not fall between 0 and 1");
        }
    }
    if (curve.Evaluate(1) < 0.9f) {
        node.Fail("must rise to at least 0.9 at 1");
    }
}

// Each stored tunable by its type, within its range.
TunableValue ReadStored(const ContentValue& node, const Tunable& tunable) {
    // The cases follow the order of types in Tunable::Field, so each result has the type that
    // Write expects.
    switch (tunable.field.index()) {
    case 0:
        return node.Bool();
    case 1:
        return node.Int(static_cast<int>(tunable.min), static_cast<int>(tunable.max));
    case 2:
        return node.Float(tunable.min, tunable.max);
    default:
        return node.Curve();
    }
}

} // namespace

TuningContent ReadTuning(const ContentValue& root) {
    std::vector<std::string_view> allowed{"curves"};
    for (const Tunable& tunable : Tunables::All())
        if (tunable.stored)
            allowed.emplace_back(tunable.name);
    root.AllowOnly(allowed);
    TuningContent content;
    TuningParameters& p = content.parameters;
    for (const Tunable& tunable : Tunables::All())
        if (tunable.stored)
            tunable.Write(p, ReadStored(root[std::string(tunable.name)], tunable));
    CheckDezoomCurve(root["DezoomCurve"], p.DezoomCurve);
    // Each angle alone may be anything from 1 to 179, so 80 for FOVMin and 35 for FOVMax is only
    // caught here. Equal values pass.
    if (p.FOVMax < p.FOVMin) {
        root["FOVMax"].Fail("must not be below FOVMin");
    }
    for (const auto& [name, node] : root["curves"].Members()) {
        content.curves.emplace(name, node.Curve());
    }
    return content;
}
