#pragma once
#include <functional>

#include "platform/scene/SceneSingleton.h"

// What a match leaves behind and the adverts around it: the result turned into lasting
// progress, the banner, the interstitial that precedes the reload, and the two rewarded
// videos (double experience after a match, extra followers before one).
class MatchRewards final : public SceneSingleton<MatchRewards> {
public:
    // The leaders the player killed in the match, as the display counted them.
    std::function<int()> PlayerKills;

    void EndGameDataProcess(bool dead);
    // Unless a feature leaves the banner out.
    void ShowBanner();
    // The banner sits below the game's own layout; nothing moves for it.
    void OnBannerDisplayed(float) {}
    void InterstitialEndGame();
    void InterstitialBeforeEndGame(bool dead);
    void RewardedDoubleXP();
    void OnRewardedDoubleShown(bool shown);
    void RewardedAdditionalMinion();
    void OnRewardedAdditionalMinionShown(bool shown);

private:
    static void RecordHistory(bool won);
    void ReloadScene();

    int _xpEarned = 0;
};
