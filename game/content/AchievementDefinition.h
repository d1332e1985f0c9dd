#pragma once
#include "game/content/AchievementKeys.h"
#include <string>
#include <vector>

// One achievement template as the store instantiates it. Its id is name + objective.
struct AchievementDefinition {
    // Which achievement class the template is: the plain one, the day-of-return count or
    // the rank tier (whose objective is the first rank index of a tier).
    enum class Kind { Achievement, ConsecutiveDays, GetRank };

    std::string name;
    Kind kind = Kind::Achievement;
    std::string unlockableSkinId;
    std::string description; // localisation key
    int objective = 0;
    bool hasProgression = false;
    std::vector<AchievementKeys> keysToUse; // the first one measures progress
};
