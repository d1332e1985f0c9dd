/*
 * Reads the tuning values, holding each number to a range, and collects the named curves. Most
 * values are judged alone. Two need more: DezoomCurve must also have the right shape, and FOVMax
 * is compared with FOVMin once both are read. A failed check ends the read, so a caller gets
 * either a complete TuningContent or none.
 */
#include "game/content/TuningLoader.h"
#include "game/content/CurveChecks.h"
#include <cmath>

namespace {

// The camera must not zoom at an empty crowd, must never zoom back in as the crowd grows
// and must reach about its widest at the largest crowd.
void CheckDezoomCurve(const ContentValue& node, const AnimationCurve& curve) {
    constexpr float tolerance = 0.001f;
    // The tolerance lets a curve that evaluates to almost 0 pass, as an exact comparison of floats
    // could refuse it.
    if (std::fabs(curve.Evaluate(0)) > tolerance) {
        node.Fail("must be 0 at 0");
    }
    RequireUnitCurve(node, curve);
    constexpr int samples = 100;
    // Compares neighbouring points 0.01 apart, from 0 against 0.01 up to 0.99 against 1. A drop
    // within the tolerance passes, so rounding on a flat stretch does not fail the curve.
    for (int i = 1; i <= samples; ++i) {
        if (curve.Evaluate(static_cast<float>(i) / samples) <
            curve.Evaluate(static_cast<float>(i - 1) / samples) - tolerance) {
            node.Fail("must not fall between 0 and 1");
        }
    }
    // Short of 1 on purpose in the check: a curve ending at 0.95 passes, one ending at 0.85 does
    // not.
    if (curve.Evaluate(1) < 0.9f) {
        node.Fail("must rise to at least 0.9 at 1");
    }
}

} // namespace

TuningContent ReadTuning(const ContentValue& root) {
    // This list and the reads below must be kept in step: a new value needs its key in both
    // places.
    root.AllowOnly({"GameTimerDuration",
                    "BaseRotationSpeed",
                    "BaseSpeed",
                    "BasePlayerSpeed",
                    "FollowRotationSpeed",
                    "ModuloMoveSpread",
                    "DeffensiveCoeff",
                    "AggressiveCoeff",
                    "NeutralConversionDelay",
                    "EnnemyConversionDelay",
                    "SummoningSickness",
                    "TeamCount",
                    "KillRewardMinions",
                    "PlayerSpeedZoomCoeff",
                    "DezoomCurve",
                    "FOVMin",
                    "FOVMax",
                    "TimeBetweenHaptics",
                    "RVAdditionalMinionCount",
                    "SmoothRotation",
                    "curves"});
    TuningContent content;
    // p refers into content, so the assignments below fill the object that is returned.
    TuningParameters& p = content.parameters;
    p.GameTimerDuration = root["GameTimerDuration"].Int(10, 3600);
    p.BaseRotationSpeed = root["BaseRotationSpeed"].Float(0.1f, 100);
    p.BaseSpeed = root["BaseSpeed"].Float(0.1f, 100);
    p.BasePlayerSpeed = root["BasePlayerSpeed"].Float(0.1f, 100);
    p.FollowRotationSpeed = root["FollowRotationSpeed"].Float(0.1f, 100);
    p.ModuloMoveSpread = root["ModuloMoveSpread"].Int(1, 30);
    p.DeffensiveCoeff = root["DeffensiveCoeff"].Float(0, 1);
    p.AggressiveCoeff = root["AggressiveCoeff"].Float(0, 1);
    p.NeutralConversionDelay = root["NeutralConversionDelay"].Float(0, 10);
    p.EnnemyConversionDelay = root["EnnemyConversionDelay"].Float(0, 10);
    p.SummoningSickness = root["SummoningSickness"].Float(0, 10);
    p.TeamCount = root["TeamCount"].Int(1, 10);
    p.KillRewardMinions = root["KillRewardMinions"].Int(0, 1500);
    p.PlayerSpeedZoomCoeff = root["PlayerSpeedZoomCoeff"].Float(0, 10);
    p.DezoomCurve = root["DezoomCurve"].Curve();
    // Checked only after parsing, since the checks work by evaluating the finished curve.
    CheckDezoomCurve(root["DezoomCurve"], p.DezoomCurve);
    p.FOVMin = root["FOVMin"].Float(1, 179);
    p.FOVMax = root["FOVMax"].Float(1, 179);
    // Equal values pass and give a field of view that does not change.
    if (p.FOVMax < p.FOVMin) {
        root["FOVMax"].Fail("must not be below FOVMin");
    }
    p.TimeBetweenHaptics = root["TimeBetweenHaptics"].Float(0, 60);
    p.RVAdditionalMinionCount = root["RVAdditionalMinionCount"].Int(0, 1500);
    p._smoothRotation = root["SmoothRotation"].Bool();
    // Names are free here, unlike the keys above, and the curves are parsed without any check of
    // their shape. An empty group simply leaves the map empty.
    for (const auto& [name, node] : root["curves"].Members()) {
        content.curves.emplace(name, node.Curve());
    }
    return content;
}
