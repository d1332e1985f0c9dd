#pragma once
#include "game/content/AchievementDefinition.h"
#include "platform/scene/Prefab.h"

// The template of one authored achievement: an object named after it carrying the
// achievement class of its kind.
Prefab AchievementTemplate(const AchievementDefinition& definition);
