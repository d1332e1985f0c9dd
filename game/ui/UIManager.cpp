#include "game/ui/UIManager.h"

UIManager* UIManager::Instance = nullptr;

void UIManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
