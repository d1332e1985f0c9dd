#include "game/progress/AchievementManager.h"

#include <string>

#include "platform/core/Mathf.h"
#include "platform/prefs/Prefs.h"

namespace {
std::string KeyName(AchievementKeys key) {
    return std::string(AchievementKeyName(key));
}
} // namespace

int AchievementManager::GetData(AchievementKeys key) const {
    return Prefs::GetInt(KeyName(key), 0);
}

void AchievementManager::SetPersistentData(AchievementKeys key, int newData, bool best) {
    if (!best || GetData(key) < newData)
        Prefs::SetInt(KeyName(key), newData);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
    Prefs::SetInt(KeyName(key), Mathf::SaturatingAdd(GetData(key), increment));
}
