#pragma once
#include <vector>

#include "game/progress/PlayerRankInfos.h"
#include "platform/scene/Component.h"

// The player's rank from the rank table; the XP bar and the rank-up come with the rank's own work.
class RankManager final : public Component {
public:
    static RankManager* Instance;

    std::vector<PlayerRankInfos> RankInfos; // rank 0 first, requiredXp rising

    void Init() {}
    int GetRank(int totalXp) const;
    int GetPlayerRank() const;
    static int GetXpFromPosition(int position);

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
