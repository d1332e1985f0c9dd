/*
 * Hands the switch and the width to the game manager together.
 */
#include "game/features/FeatureSmartIA.h"

#include "game/flow/GameManager.h"

void FeatureSmartIA::OnApplyTesting() {
    GameManager& game = GameManager::Get();
    game.SetSmartIA(true);
    game.SetIaSightWidth(SightWidth);
}
