/*
 * Turns the match result into experience, best score, achievements and history, and runs the
 * adverts around the match. The experience earned is kept after EndGameDataProcess, because a
 * rewarded video may grant the same amount again later. Advert answers come back through
 * WhileAlive, and the end-of-match ones lead to the scene reload.
 */
#include "game/flow/MatchRewards.h"

#include <functional>

#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/spawn/SpawnManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PublisherSdk.h"

namespace {
// The SDK answers when its advert is over, possibly after this scene is gone; an answer
// for a destroyed controller is dropped.
template <class... Args>
std::function<void(Args...)> WhileAlive(MatchRewards& rewards, void (MatchRewards::*handler)(Args...)) {
    return [self = Ref<MatchRewards>(&rewards), handler](Args... args) {
        if (MatchRewards* live = self.get())
            (live->*handler)(args...);
    };
}
} // namespace

void MatchRewards::EndGameDataProcess(bool dead) {
    const int position = GameManager::Get().GetEndGamePosition();
    _xpEarned = RankManager::GetXpFromPosition(position);
    const int followers = MinionManager::Get().GetTeamSize(TeamId::Player);
    if (PlayerData* profile = PlayerData::Find()) {
        profile->IncrementPlayerXp(_xpEarned);
        profile->SetBestScore(followers + 1); // the leader counts
    }
    if (AchievementManager* achievements = AchievementManager::Find()) {
        // The team size leaves out the leader, so 0 followers with the leader alive means the
        // player finished alone.
        if (followers == 0 && !dead)
            achievements->SetPersistentData(AchievementKeys::FinishGameAlone, 1, true);
        // With no PlayerKills connected the count is taken as 0.
        const int kills = PlayerKills ? PlayerKills() : 0;
        if (!dead && position == 1 && kills == 0)
            achievements->SetPersistentData(AchievementKeys::FinishFirstWithoutKill, 1, true);
    }
    if (Tuning::Get().ProgressiveIA)
        RecordHistory(position == 1);
}

// The bots read the last matches, newest first, when they adapt to the player.
void MatchRewards::RecordHistory(bool won) {
    // Goes from the oldest slot down, so each value is copied before it is overwritten. With three
    // slots holding 1, -1, 0, a win leaves 1, 1, -1. A slot not yet written reads as 0, neither a
    // win nor a loss.
    for (int slot = PrefsKeys::HISTORY_SCORE_COUNT; slot > 1; --slot)
        Prefs::SetInt(PrefsKeys::HistoryScore(slot), Prefs::GetInt(PrefsKeys::HistoryScore(slot - 1), 0));
    Prefs::SetInt(PrefsKeys::HistoryScore(1), won ? 1 : -1);
}

void MatchRewards::ShowBanner() {
    if (!Tuning::Get().NoBanner)
        PublisherSdk::ShowBanner(WhileAlive(*this, &MatchRewards::OnBannerDisplayed));
}

void MatchRewards::ReloadScene() {
    GameManager::Get().Reset();
}

void MatchRewards::InterstitialEndGame() {
    PublisherSdk::ShowInterstitial(WhileAlive(*this, &MatchRewards::ReloadScene));
}

void MatchRewards::InterstitialBeforeEndGame(bool) {
    // No handler is passed: nothing here waits for this advert to end.
    PublisherSdk::ShowInterstitial(nullptr);
}

void MatchRewards::RewardedDoubleXP() {
    PublisherSdk::ShowRewardedVideo(WhileAlive(*this, &MatchRewards::OnRewardedDoubleShown));
}

void MatchRewards::OnRewardedDoubleShown(bool shown) {
    if (shown) {
        if (PlayerData* profile = PlayerData::Find())
            profile->IncrementPlayerXp(_xpEarned);
        PublisherSdk::TrackCustomEvent("RV Shown - Reward");
    }
    // Reloads whether or not the video was shown, and only after the experience is added. Reset
    // ignores repeated calls, so a second answer starts no second reload.
    ReloadScene();
}

void MatchRewards::RewardedAdditionalMinion() {
    PublisherSdk::ShowRewardedVideo(WhileAlive(*this, &MatchRewards::OnRewardedAdditionalMinionShown));
}

void MatchRewards::OnRewardedAdditionalMinionShown(bool shown) {
    // Without a shown video there are no extra followers and no event.
    if (!shown)
        return;
    if (SpawnManager* spawner = SpawnManager::Find())
        spawner->SpawnPlayerAdditionalFromRV(Tuning::Get().RVAdditionalMinionCount);
    PublisherSdk::TrackCustomEvent("RV Shown - Additional");
}
