#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/content/PlayerRankInfos.h"
#include "game/progress/RankMemory.h"
#include "platform/core/Color.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class MinionBase;

// The rank table, the player's rank from the experience, and the experience bar's progress
// since the last home screen, with the rank-up and its reward followers. The one
// controller kept across scene loads: it remembers the experience the player had when the
// home screen was last shown. A copy in a reloaded scene takes itself away.
class RankManager final : public SceneSingleton<RankManager, SecondInstance::DestroysItself> {
public:
    struct Hooks {
        // Floats a gain's text over a follower the rank-up show hands back, at this size
        // and colour; unset, none floats.
        std::function<void(MinionBase&, const std::string&, float, const Color&)> ShowGain;
    };

    Hooks hooks;
    std::vector<PlayerRankInfos> RankInfos;     // rank 0 first, requiredXp rising
    std::vector<PlayerRankInfos> RankInfosTest; // the easier table an A/B feature copies over it

    // The rank when the home screen was last shown.
    int LastRank() const { return _lastRank; }
    // What it carries from one scene to the next, which a match recording keeps so that a
    // replay opens the home screen as the recorded match did.
    RankMemory memory() const { return {_firstLoad, _lastLoadXp, _lastRank}; }
    void SetMemory(const RankMemory& memory);

    // Once per scene load, with the map populated and before the home screen shows: the bar
    // at the experience of the last visit, animated to the current one.
    void Init();
    int GetRank(int totalXp) const;
    int GetPlayerRank() const;
    // A rank beyond the table reads as the first one.
    const PlayerRankInfos& GetRankInfos(int rank) const;
    static int GetXpFromPosition(int position);
    // The bots' ranks around the player's, in team order from team 2, for that many teams.
    static std::vector<int> GetRandomRankForIA(int playerRank, int teamCount);
    // Hides the followers the rank-up pop-up hands back as its reward.
    void PrepareRankUpMinionAnim();
    // Hands them back, each with a "+1" and a burst in the player's colours.
    void OnHideRankUp();
    // A developer aid: adds experience and reloads the scene.
    void TestXP(int amount);

private:
    void Awake() override;

    bool _firstLoad = true;
    int _lastLoadXp = 0;
    int _lastRank = 0;
    std::vector<Ref<MinionBase>> _rankUpAnimMinionList;
};
