/*
 * Applying it only sets the random-maps switch on the game manager.
 */
#include "game/features/FeatureRandomMaps.h"

#include "game/flow/GameManager.h"

void FeatureRandomMaps::OnApplyTesting() {
    GameManager::Get().SetRandomMaps(true);
}
