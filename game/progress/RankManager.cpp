#include "game/progress/RankManager.h"

#include "game/progress/PlayerData.h"

int RankManager::GetRank(int totalXp) const {
    for (size_t rank = 0; rank < RankInfos.size(); ++rank)
        if (RankInfos[rank].requiredXp > totalXp)
            return static_cast<int>(rank);
    // The last rank is reached at the threshold before it; an empty table has only rank 0.
    return RankInfos.empty() ? 0 : static_cast<int>(RankInfos.size()) - 1;
}

int RankManager::GetPlayerRank() const {
    const PlayerData* profile = PlayerData::Find();
    return GetRank(profile ? profile->XP() : 0);
}

int RankManager::GetXpFromPosition(int position) {
    if (position <= 0)
        return 2; // the place could not be told
    if (position == 1)
        return 20;
    if (position == 2)
        return 10;
    if (position == 3)
        return 5;
    return position <= 6 ? 2 : 1;
}
