#pragma once
#include "game/content/PlayerRankInfos.h"
#include <vector>

// The rank table and the easier one that an A/B feature copies over it.
struct RankTables {
    std::vector<PlayerRankInfos> RankInfos;
    std::vector<PlayerRankInfos> RankInfosTest;
};
