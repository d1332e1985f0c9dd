#pragma once
#include "game/progress/AchievementDefinition.h"
#include "platform/scene/Prefab.h"

// The template of one authored achievement: an object named after it carrying its
// Achievement. Every kind is built as the plain achievement for now: the day-of-return and
// rank kinds measure and unlock alike, and only the rank kind's description (naming its
// tier rather than the objective) differs.
Prefab AchievementTemplate(const AchievementDefinition& definition);
