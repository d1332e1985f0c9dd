#pragma once
#include "game/content/RankMedal.h"
#include "platform/core/Color.h"

// One rank of the rank table, fields in table order.
struct PlayerRankInfos {
    RankMedal medal;
    int requiredXp = 0; // total XP at which the player leaves this rank for the next
    int reward = 0;     // extra followers of a leader of this rank at the start of a match
    Color barColor{};
    Color barShadowColor{};
};
