/*
 * Reports the finished match to the publisher SDK, then adds one to the stored count of games
 * played.
 */
#include "game/flow/MatchAnalytics.h"

#include <string>

#include "game/crowd/MinionManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/RankManager.h"
#include "game/skins/InventoryManager.h"
#include "platform/sdk/PublisherSdk.h"

void MatchAnalytics::QuillboxGameEnd(int position) {
    const int score = MinionManager::Get().GetTeamSize(TeamId::Player);
    const RankManager* ranks = RankManager::Find();
    // Without a rank manager the rank goes out as 0. The same number fills both the Level and the
    // Rank fields.
    const int rank = ranks ? ranks->GetPlayerRank() : 0;
    const std::string skin = InventoryManager::Get().GetSkinForTeam(TeamId::Player).Id;
    PublisherSdk::GameFinished(
        true, score,
        {{"Level", rank}, {"Score", score}, {"Position", position}, {"Skin", skin}, {"Rank", rank}});
    if (AchievementManager* achievements = AchievementManager::Find())
        achievements->IncrementPersistentData(AchievementKeys::GamePlayed, 1);
}
