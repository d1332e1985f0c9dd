/*
 * Applying it only sets the instant-kill switch on the game manager.
 */
#include "game/features/FeatureInstaKill.h"

#include "game/flow/GameManager.h"

void FeatureInstaKill::OnApplyTesting() {
    GameManager::Get().SetInstaKill(true);
}
