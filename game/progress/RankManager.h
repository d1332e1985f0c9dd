#pragma once
#include <vector>

#include "game/progress/PlayerRankInfos.h"
#include "platform/scene/SceneSingleton.h"

// The player's rank from the rank table; the XP bar and the rank-up come with the rank's own work.
class RankManager final : public SceneSingleton<RankManager> {
public:
    std::vector<PlayerRankInfos> RankInfos; // rank 0 first, requiredXp rising

    void Init() {}
    int GetRank(int totalXp) const;
    int GetPlayerRank() const;
    static int GetXpFromPosition(int position);
};
