#pragma once
#include "game/content/AchievementDefinition.h"
#include "platform/content/ContentValue.h"
#include <vector>

// Reads achievements.json: the achievement templates in store order.
std::vector<AchievementDefinition> ReadAchievements(const ContentValue& root);
