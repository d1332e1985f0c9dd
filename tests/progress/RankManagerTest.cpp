/*
 * Checks the rank rules and the life of the single RankManager, which stays when the scene loads
 * again. Most tests play through HomeScene's Launch and Return, then read the manager, the profile
 * or the preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/AchievementKeys.h"
#include "tests/progress/HomeScene.h"

namespace {
using RankManagerTest = HomeScene;

TEST_F(RankManagerTest, RanksFollowTheThresholdsAndTheLastOneIsReachedBeforeItsOwn) {
    Launch(0);
    const RankManager& ranks = RankManager::Get();
    // The rank is the number of thresholds reached, stopping at the last entry: 9 gives 0, 10
    // gives 1, and 60 already gives 3 although that entry's own figure is 100.
    for (const auto& [xp, rank] : {std::pair{0, 0}, {9, 0}, {10, 1}, {29, 1}, {59, 2}, {60, 3}, {1000, 3}})
        EXPECT_EQ(ranks.GetRank(xp), rank) << xp;
    // Beyond the table: the first entry.
    EXPECT_EQ(ranks.GetRankInfos(4).requiredXp, 10);
    EXPECT_EQ(ranks.GetRankInfos(3).requiredXp, 100);
}

// Needs no scene, as the function is static. Places 0 and -1, which no finisher has, give 2.
TEST(RankManagerXpTest, ExperienceByFinishingPlace) {
    for (const auto& [place, xp] :
         {std::pair{1, 20}, {2, 10}, {3, 5}, {4, 2}, {6, 2}, {7, 1}, {10, 1}, {0, 2}, {-1, 2}})
        EXPECT_EQ(RankManager::GetXpFromPosition(place), xp) << place;
}

TEST_F(RankManagerTest, OneRankManagerLivesThroughTheReloadsAndRemembersTheLastVisit) {
    Launch(25);
    const Ref<RankManager> first = &RankManager::Get();
    EXPECT_EQ(first->LastRank(), 1);
    Return(45);
    Return(65);
    EXPECT_EQ(&RankManager::Get(), first.get()) << "the scene builds no copy of its own";
    EXPECT_EQ(first->LastRank(), 3);
    int managers = 0;
    for (const GameObject* root : engine.roots())
        managers += static_cast<int>(root->GetComponentsInChildren<RankManager>(true).size());
    EXPECT_EQ(managers, 1);
}

TEST_F(RankManagerTest, AStrayCopyTakesItselfAway) {
    Launch(25);
    RankManager& kept = RankManager::Get();
    const Ref<GameObject> stray = GameObject::Create("RankManager");
    stray->AddComponent<RankManager>();
    engine.Frame(kFrame);
    // A Ref turns false once its object is destroyed, so this shows the copy is gone without the
    // test having cleared it.
    EXPECT_FALSE(stray);
    EXPECT_EQ(&RankManager::Get(), &kept);
}

TEST_F(RankManagerTest, TheRankCounterKeepsTheHighestRankReached) {
    const std::string counter(AchievementKeyName(AchievementKeys::Rank));
    Launch(65);
    EXPECT_EQ(Prefs::GetInt(counter), 3);
    // 15 is rank 1, below the 3 already counted.
    Return(15); // the experience went down (a reset by hand)
    EXPECT_EQ(Prefs::GetInt(counter), 3);
}

TEST_F(RankManagerTest, TestXpAddsExperienceAndReloadsTheScene) {
    Launch(5);
    const int loads = engine.sceneLoads();
    RankManager::Get().TestXP(30);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    EXPECT_EQ(PlayerData::Get().XP(), 35);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), 35);
}
} // namespace
