/*
 * Scales the speeds in place, so order matters: a feature that assigns BaseSpeed later discards
 * the scaling, and a second application compounds it.
 */
#include "game/features/FeatureGameTime.h"

#include "game/flow/GameManager.h"
#include "game/flow/TimerManager.h"

void FeatureGameTime::OnApplyTesting() {
    GameManager& game = GameManager::Get();
    game.GameTimerDuration = Duree;
    game.BaseRotationSpeed *= GlobalAccelerationCoef;
    game.BaseSpeed *= GlobalAccelerationCoef;
    game.BasePlayerSpeed *= GlobalAccelerationCoef;
    game.FollowRotationSpeed *= GlobalAccelerationCoef;
    TimerManager::Get().SetBaseTime(Duree);
}
