#include "game/progress/RankManager.h"

RankManager* RankManager::Instance = nullptr;

void RankManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
