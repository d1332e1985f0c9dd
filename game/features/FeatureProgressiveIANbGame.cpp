/*
 * Passes its match count on to the game manager unchanged.
 */
#include "game/features/FeatureProgressiveIANbGame.h"

#include "game/flow/GameManager.h"

void FeatureProgressiveIANbGame::OnApplyTesting() {
    GameManager::Get().SetProgressiveIANbGame(NbGame);
}
