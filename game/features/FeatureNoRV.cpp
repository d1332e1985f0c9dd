/*
 * Maps the configured type to exactly one of three game switches; the other two are left as they
 * were.
 */
#include "game/features/FeatureNoRV.h"

#include "game/flow/GameManager.h"

void FeatureNoRV::OnApplyTesting() {
    GameManager& game = GameManager::Get();
    switch (type) {
    case NoRVType::NoRV:
        game.SetNoRV(true);
        break;
    case NoRVType::OnlyReward:
        game.SetOnlyGameOverRV(true);
        break;
    case NoRVType::OnlyStartBigger:
        game.SetOnlyStartBiggerRV(true);
        break;
    }
}
