#include <gtest/gtest.h>

#include <vector>

#include "game/progress/AchievementKeys.h"
#include "tests/flow/MatchScene.h"

namespace {
// The counters the crowd's events move, in a match where team 2 wears an animal's skin and
// team 3 a thief's.
class CrowdAchievementsTest : public MatchScene {
protected:
    void SetUp() override {
        skins.Skins[1].IsAnimal = true; // the first bot skin: team 2's
        skins.Skins[2].IsThief = true;  // team 3's
        MatchScene::SetUp();
    }

    static int Stored(AchievementKeys key) { return AchievementManager::Get().GetData(key); }

    void Reload() {
        Prefs::DeleteAll();
        engine.LoadSceneNow(0);
        Frames(1);
    }
};

TEST_F(CrowdAchievementsTest, ThePlayersBestKillCountIsKept) {
    const struct {
        const char* name;
        int storedBest;
        std::vector<int> killers;
        int expectedStored;
    } cases[] = {
        {"two kills after a best of three", 3, {1, 1}, 3},
        {"two kills after a best of one", 1, {1, 1}, 2},
        {"bots' kills are not the player's", 0, {2, 2, 3}, 0},
    };
    for (const auto& c : cases) {
        Reload();
        AchievementManager::Get().SetPersistentData(AchievementKeys::Kill, c.storedBest, false);
        for (const int killer : c.killers)
            Minions().RegisterKill(TeamId{killer});
        EXPECT_EQ(Stored(AchievementKeys::Kill), c.expectedStored) << c.name;
    }
}

TEST_F(CrowdAchievementsTest, GainsDuringTheMatchAreCountedAndStealsFromAnAnimalToo) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto ones = Crowd(one, 3);
    const auto twos = Crowd(two, 2);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 0) << "placed by the spawner";
    Game().GameStart();
    PastSummoningSickness();

    Place(*ones[0], 0, 30);
    Place(*twos[0], 0.9f, 30);
    Seconds(Game().EnnemyConversionDelay + 0.5f);
    ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), 4);
    EXPECT_EQ(Stored(AchievementKeys::Minions), 4);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 1);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinions), 1);
    EXPECT_EQ(Stored(AchievementKeys::KillAnimals), 1);

    MinionBase& neutral = Neutral(20, 60);
    Frames(1);
    Place(*ones[1], 20.9f, 60);
    Seconds(Game().NeutralConversionDelay + 0.2f);
    ASSERT_EQ(neutral.GetTeamID(), TeamId::Player);
    EXPECT_EQ(Stored(AchievementKeys::Minions), 5);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 2) << "a neutral counts as a gain";
    EXPECT_EQ(Stored(AchievementKeys::StolenMinions), 1) << "but not as a steal";
    EXPECT_EQ(Stored(AchievementKeys::KillAnimals), 1);
}

TEST_F(CrowdAchievementsTest, OnlyThePlayerCatchesTheThief) {
    for (const int killer : {2, 1}) {
        Reload();
        for (int team = 1; team <= 3; ++team)
            Leader(60.0f * static_cast<float>(team), 0);
        Game().GameStart();
        Minions().GetLeader(TeamId{3})->Dead(TeamId{killer});
        Minions().GetLeader(TeamId{2})->Dead(TeamId::Player); // not a thief
        EXPECT_EQ(Stored(AchievementKeys::CatchTheThielf), killer == 1 ? 1 : 0) << "killed by " << killer;
    }
}

TEST_F(CrowdAchievementsTest, TimeAloneOnlyGrows) {
    Game().GameStart();
    MinionLeader& player = Leader(0, 0);
    Leader(100, 100);
    Seconds(3);
    const int first = Stored(AchievementKeys::TimeAlone);
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 3);
    const auto members = Crowd(player, 1);
    Seconds(2);
    EXPECT_EQ(Stored(AchievementKeys::TimeAlone), first) << "not alone: the count stands";
    members[0]->MinionLost();
    Seconds(1);
    EXPECT_EQ(Stored(AchievementKeys::TimeAlone), first) << "a shorter stretch never lowers it";
    Seconds(3);
    EXPECT_GT(Stored(AchievementKeys::TimeAlone), first);
}
} // namespace
