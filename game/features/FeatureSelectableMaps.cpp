/*
 * Applying it only sets the unlockable-maps switch on the game manager.
 */
#include "game/features/FeatureSelectableMaps.h"

#include "game/flow/GameManager.h"

void FeatureSelectableMaps::OnApplyTesting() {
    GameManager::Get().SetUnlockableMaps(true);
}
