/*
 * Replaces the game's hunting coefficient outright, whatever it was before.
 */
#include "game/features/FeatureAgressiveIA.h"

#include "game/flow/GameManager.h"

void FeatureAgressiveIA::OnApplyTesting() {
    GameManager::Get().AggressiveCoeff = Agressivity;
}
