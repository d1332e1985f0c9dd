/*
 * Sets a new match duration and multiplies four speed tunables by one factor.
 */
#include "game/features/FeatureGameTime.h"

#include "game/content/Tuning.h"
#include "game/flow/TimerManager.h"

void FeatureGameTime::OnApplyTesting() {
    Tuning& tuning = Tuning::Get();
    tuning.Set("GameTimerDuration", Duree);
    // Each product starts from the value in force now, so what was set earlier counts: a BaseSpeed
    // of 10 becomes 11.5 at 1.15.
    tuning.Set("BaseRotationSpeed", tuning.BaseRotationSpeed * GlobalAccelerationCoef);
    tuning.Set("BaseSpeed", tuning.BaseSpeed * GlobalAccelerationCoef);
    tuning.Set("BasePlayerSpeed", tuning.BasePlayerSpeed * GlobalAccelerationCoef);
    tuning.Set("FollowRotationSpeed", tuning.FollowRotationSpeed * GlobalAccelerationCoef);
    TimerManager::Get().SetBaseTime(Duree);
}
