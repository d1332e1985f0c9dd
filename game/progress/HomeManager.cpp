#include "game/progress/HomeManager.h"

HomeManager* HomeManager::Instance = nullptr;

void HomeManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
