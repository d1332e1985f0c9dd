/*
 * Applying it only sets the no-banner switch on the game manager.
 */
#include "game/features/FeatureNoBanner.h"

#include "game/flow/GameManager.h"

void FeatureNoBanner::OnApplyTesting() {
    GameManager::Get().SetNoBanner(true);
}
