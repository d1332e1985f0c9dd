/*
 * Reads its progress from the achievement store, or 0 without one, and unlocks its skin through
 * the inventory when validated.
 */
#include "game/skins/ConsecutiveDays.h"

#include "game/progress/AchievementManager.h"
#include "game/skins/InventoryManager.h"

int ConsecutiveDays::GetRealCurrentState() const {
    const AchievementManager* store = AchievementManager::Find();
    return store ? store->GetData(AchievementKeys::ConsecutiveDays) : 0;
}

void ConsecutiveDays::OnValidation() {
    if (InventoryManager* inventory = InventoryManager::Find())
        inventory->UnlockSkin(unlockableSkinId);
}
