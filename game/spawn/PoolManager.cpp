/*
 * Publishes the live holder through Instance; a holder destroyed after a newer one woke leaves the
 * newer one in place.
 */
#include "game/spawn/PoolManager.h"

PoolManager* PoolManager::Instance = nullptr;

void PoolManager::Awake() {
    Instance = this;
}

void PoolManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
