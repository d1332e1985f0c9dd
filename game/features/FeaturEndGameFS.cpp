/*
 * Applying it only sets a switch on the game manager.
 */
#include "game/features/FeaturEndGameFS.h"

#include "game/flow/GameManager.h"

void FeaturEndGameFS::OnApplyTesting() {
    GameManager::Get().SetEndGameFS(true);
}
