/*
 * Builds achievement definitions for tests in one call, so that a test states only the values it
 * cares about.
 */
#pragma once
#include <string>

#include "game/content/AchievementDefinition.h"
#include "game/content/AchievementKeys.h"

// An achievement counting one key toward an objective, unlocking a skin.
inline AchievementDefinition AchievementCounting(const std::string& name, AchievementKeys key, int objective,
                                                 const std::string& skin, const std::string& description) {
    AchievementDefinition definition;
    definition.name = name;
    // The field takes a list of keys; progress here rests on this one alone.
    definition.keysToUse = {key};
    definition.objective = objective;
    definition.unlockableSkinId = skin;
    definition.description = description;
    return definition;
}
