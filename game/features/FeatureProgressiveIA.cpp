/*
 * Switches the adaptation on and hands over the curve it uses.
 */
#include "game/features/FeatureProgressiveIA.h"

#include "game/flow/GameManager.h"

void FeatureProgressiveIA::OnApplyTesting() {
    GameManager& game = GameManager::Get();
    game.SetProgressiveIA(true);
    game.SetProgressiveIANCurve(Curve);
}
