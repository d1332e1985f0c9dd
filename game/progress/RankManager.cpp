/*
 * Derives ranks from experience thresholds and carries the experience of the last home screen
 * across scene loads, so that the next one can animate the difference. Init compares the
 * remembered value with the profile's and, on a rank-up, hides the followers just earned, which
 * OnHideRankUp later shows again. The static helpers work out bot ranks and the experience for a
 * finishing place without touching that state.
 */
#include "game/progress/RankManager.h"

#include <algorithm>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ColorManager.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "platform/core/Assertion.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float RewardTextSize = 20;
constexpr int kMaxRank = 14;
// The first six bots are drawn around the player's rank by a fixed pattern.
constexpr int kPatternBots = 6;

int PlayerXp() {
    const PlayerData* profile = PlayerData::Find();
    return profile ? profile->XP() : 0;
}
} // namespace

void RankManager::Awake() {
    transform().SetParent(nullptr);
    Object::DontDestroyOnLoad(&gameObject());
}

void RankManager::Init() {
    const int xp = PlayerXp();
    if (HomeManager* home = HomeManager::Find()) {
        if (_firstLoad) {
            home->SetXp(xp);
        } else {
            // The bar has to stand at the remembered experience before UpdateXp moves it to the
            // current one, so the memory may be overwritten only after this block.
            home->SetXp(_lastLoadXp);
            if (home->UpdateXp(xp)) {
                PrepareRankUpMinionAnim();
                home->SetWillRankUp(true);
            }
        }
    }
    // Written even when no home manager is found, so the next load measures its gain from this
    // one.
    _firstLoad = false;
    _lastLoadXp = xp;
    _lastRank = GetRank(xp);
    if (AchievementManager* achievements = AchievementManager::Find())
        achievements->SetPersistentData(AchievementKeys::Rank, GetPlayerRank(), true);
}

// To affect the bar this must come before Init, which reads the first two values and overwrites
// all three.
void RankManager::SetMemory(const RankMemory& memory) {
    _firstLoad = memory.firstLoad;
    _lastLoadXp = memory.lastLoadXp;
    _lastRank = memory.lastRank;
}

// An entry's requiredXp is where its rank ends, not where it begins: with 10, 30 and 60 in the
// table, 9 experience is rank 0, 10 is rank 1, and 30 or more is rank 2.
int RankManager::GetRank(int totalXp) const {
    for (size_t rank = 0; rank < RankInfos.size(); ++rank)
        if (RankInfos[rank].requiredXp > totalXp)
            return static_cast<int>(rank);
    // The last rank is reached at the threshold before it; an empty table has only rank 0.
    return RankInfos.empty() ? 0 : static_cast<int>(RankInfos.size()) - 1;
}

int RankManager::GetPlayerRank() const {
    return GetRank(PlayerXp());
}

const PlayerRankInfos& RankManager::GetRankInfos(int rank) const {
    THRONGS_REQUIRE(!RankInfos.empty(), "the rank table is empty");
    const auto entry = static_cast<size_t>(rank);
    return rank >= 0 && entry < RankInfos.size() ? RankInfos[entry] : RankInfos.front();
}

std::vector<int> RankManager::GetRandomRankForIA(int playerRank, int teamCount) {
    const int a = playerRank;
    const int below = std::max(0, a - 1);
    const int above = std::min(kMaxRank, a + 1);
    // Rank 0 gives 0, 0, 0, 0, 1, 1 and rank 14 gives 14, 14, 13, 13, 14, 14. Ten teams add three
    // drawn ranks; with seven or fewer the loop below does not run and six come back.
    std::vector<int> ranks{a, a, below, below, above, above};
    const int drawnBots = teamCount - 1 - kPatternBots; // one team is the player's
    for (int i = 0; i < drawnBots; ++i) {
        const int sign = Random::Range(0, 2) == 0 ? -1 : 1;
        const int step = Random::Range(0, 3);
        ranks.push_back(std::clamp(a + sign * step, 0, kMaxRank));
    }
    return ranks;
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

// The crowd starts with the whole reward of the new rank; the followers it gained by the
// rank-up hide until the pop-up closes, newest first.
void RankManager::PrepareRankUpMinionAnim() {
    _rankUpAnimMinionList.clear();
    const int rank = GetPlayerRank();
    // A rank's reward is a total, so the gain is the difference from the rank before: 5 after 3
    // hides two followers. Rank 0 counts its whole reward, and a gain of zero or less hides none.
    const int gained = GetRankInfos(rank).reward - (rank > 0 ? GetRankInfos(rank - 1).reward : 0);
    const MinionManager* minions = MinionManager::Find();
    if (!minions || minions->GetNbTeam() == 0)
        return;
    const MinionManager::TeamList& followers = minions->GetMinionsDatas(TeamId::Player);
    for (auto it = followers.rbegin();
         it != followers.rend() && static_cast<int>(_rankUpAnimMinionList.size()) < gained; ++it)
        if (MinionBase* follower = (*it)->minion.get()) {
            follower->gameObject().SetActive(false);
            _rankUpAnimMinionList.emplace_back(follower);
        }
}

void RankManager::OnHideRankUp() {
    // Emptying the member first means a second call finds nobody to show. The references are
    // checked again below, as a follower may have gone while the pop-up was open.
    const std::vector<Ref<MinionBase>> followers = std::move(_rankUpAnimMinionList);
    _rankUpAnimMinionList.clear();
    const ColorManager* colours = ColorManager::Find();
    const int index = PlayerData::Get().PlayerColorIndex();
    const Color text = colours ? colours->GetUIShadowColorForIndex(index) : Color::white();
    const Color burst = colours ? colours->GetMeshColorForIndex(index) : Color::white();
    for (const Ref<MinionBase>& ref : followers) {
        MinionBase* follower = ref.get();
        if (!follower)
            continue;
        follower->gameObject().SetActive(true);
        if (hooks.ShowGain)
            hooks.ShowGain(*follower, "+1", RewardTextSize, text);
        follower->PlayEnrollFX(burst);
        follower->PlayIdleAnim();
    }
}

// The remembered experience is left alone, so Init in the reloaded scene still starts the bar from
// the old value and shows the gain.
void RankManager::TestXP(int amount) {
    PlayerData& profile = PlayerData::Get();
    profile.IncrementPlayerXp(amount);
    Engine::Current().LoadScene(0);
}
