/*
 * Assigns both speeds outright, so any scaling applied earlier is lost.
 */
#include "game/features/FeatureSpeedBase.h"

#include "game/flow/GameManager.h"

void FeatureSpeedBase::OnApplyTesting() {
    GameManager& game = GameManager::Get();
    game.BaseSpeed = BotBaseSpeed;
    game.BasePlayerSpeed = PlayerBaseSpeed;
}
