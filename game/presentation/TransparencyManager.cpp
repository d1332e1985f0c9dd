#include "game/presentation/TransparencyManager.h"

TransparencyManager* TransparencyManager::Instance = nullptr;

void TransparencyManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
