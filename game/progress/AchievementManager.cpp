#include "game/progress/AchievementManager.h"

#include <string>

#include "platform/prefs/Prefs.h"

AchievementManager* AchievementManager::instance = nullptr;

namespace {
std::string KeyName(AchievementKeys key) {
    return std::string(AchievementKeyName(key));
}
} // namespace

void AchievementManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

int AchievementManager::GetData(AchievementKeys key) const {
    return Prefs::GetInt(KeyName(key), 0);
}

void AchievementManager::SetPersistentData(AchievementKeys key, int newData, bool best) {
    if (!best || GetData(key) < newData)
        Prefs::SetInt(KeyName(key), newData);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
    Prefs::SetInt(KeyName(key), GetData(key) + increment);
}
