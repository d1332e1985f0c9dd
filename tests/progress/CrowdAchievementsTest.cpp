/*
 * Plays short matches and checks which crowd events move the player's achievement counters. The
 * first fixture marks two bot skins, finds the teams wearing them and reads the counters through
 * the store after kills, conversions and time alone. The second adds two live achievements to a
 * started match and follows the same events through to validated achievements and unlocked skins.
 * Units are placed within reach of each other and time is then run past the conversion delay, so
 * distances and waits belong together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/AchievementKeys.h"
#include "game/content/Tuning.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementTemplate.h"
#include "tests/flow/MatchScene.h"
#include "tests/progress/TestAchievements.h"

namespace {
// The counters the crowd's events move, in a match where one bot wears an animal's skin and
// another a thief's; the inventory draws which.
class CrowdAchievementsTest : public MatchScene {
protected:
    void SetUp() override {
        // The flags are set before the base class's SetUp, so that they are in place when it
        // builds the match. These two entries are the skins "BOT_0" and "BOT_1" looked up below.
        skins.Skins[1].IsAnimal = true;
        skins.Skins[2].IsThief = true;
        MatchScene::SetUp();
    }

    // Gives None when no team wears the skin. The answer holds only for the current scene, so
    // tests ask again after a reload.
    static TeamId Wearer(const std::string& skin) {
        for (int team = 1; team <= TeamId::MaxTeams; ++team)
            if (InventoryManager::Get().GetSkinForTeam(TeamId{team}).Id == skin)
                return TeamId{team};
        return TeamId::None;
    }
    static TeamId AnimalTeam() { return Wearer("BOT_0"); }
    static TeamId ThiefTeam() { return Wearer("BOT_1"); }

    // Leaders up to and including that team, far apart on a row.
    MinionLeader& LeadersUpTo(TeamId team) {
        // Each new leader takes the next team id, so creating them one by one reaches the wanted
        // team. With one team present the next stands at x = 120, clear of the fights near the
        // origin.
        while (Minions().GetNbTeam() < team.id())
            Leader(60.0f * static_cast<float>(Minions().GetNbTeam() + 1), 200);
        return *Minions().GetLeader(team);
    }

    static int Stored(AchievementKeys key) { return AchievementManager::Get().GetData(key); }

    // The prefs go first, so the new scene starts with counters at zero.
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
        // Written with false, so the best is seeded as it is, without being compared.
        AchievementManager::Get().SetPersistentData(AchievementKeys::Kill, c.storedBest, false);
        // Team 1 is the player. Two kills leave a best of 3 alone but raise a best of 1 to 2.
        for (const int killer : c.killers)
            Minions().RegisterKill(TeamId{killer});
        EXPECT_EQ(Stored(AchievementKeys::Kill), c.expectedStored) << c.name;
    }
}

TEST_F(CrowdAchievementsTest, GainsDuringTheMatchAreCountedAndStealsFromAnAnimalToo) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& animal = LeadersUpTo(AnimalTeam());
    // Brings the leader in from the far row, to the other side of the meeting point at x = 0.
    Place(*animal.Owner(), 40, 0);
    const auto ones = Crowd(one, 3);
    const auto twos = Crowd(animal, 2);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 0) << "placed by the spawner";
    Game().GameStart();
    PastSummoningSickness();

    Place(*ones[0], 0, 30);
    // 0.9 from the player's unit is close enough to convert; the wait below outlasts the delay by
    // half a second.
    Place(*twos[0], 0.9f, 30);
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.5f);
    // The three placed members and the stolen one.
    ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), 4);
    EXPECT_EQ(Stored(AchievementKeys::Minions), 4);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 1);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinions), 1);
    EXPECT_EQ(Stored(AchievementKeys::KillAnimals), 1);

    MinionBase& neutral = Neutral(20, 60);
    Frames(1);
    Place(*ones[1], 20.9f, 60);
    Seconds(Tuning::Get().NeutralConversionDelay + 0.2f);
    ASSERT_EQ(neutral.GetTeamID(), TeamId::Player);
    EXPECT_EQ(Stored(AchievementKeys::Minions), 5);
    EXPECT_EQ(Stored(AchievementKeys::StolenMinionsPersistant), 2) << "a neutral counts as a gain";
    EXPECT_EQ(Stored(AchievementKeys::StolenMinions), 1) << "but not as a steal";
    EXPECT_EQ(Stored(AchievementKeys::KillAnimals), 1);
}

TEST_F(CrowdAchievementsTest, OnlyThePlayerCatchesTheThief) {
    for (const bool byThePlayer : {false, true}) {
        Reload();
        // The teams are looked up after the reload, when the skins have been handed out anew.
        const TeamId killer = byThePlayer ? TeamId::Player : AnimalTeam();
        LeadersUpTo(TeamId{TeamId::MaxTeams});
        Game().GameStart();
        Minions().GetLeader(ThiefTeam())->Dead(killer);
        // The player makes this kill in both rounds, so a counter that ignored the victim's skin
        // would read 1 too many.
        Minions().GetLeader(AnimalTeam())->Dead(TeamId::Player); // not a thief
        EXPECT_EQ(Stored(AchievementKeys::CatchTheThielf), byThePlayer ? 1 : 0)
            << "killed by " << killer.id();
    }
}

TEST_F(CrowdAchievementsTest, TimeAloneOnlyGrows) {
    Game().GameStart();
    MinionLeader& player = Leader(0, 0);
    Leader(100, 100);
    Seconds(3);
    const int first = Stored(AchievementKeys::TimeAlone);
    // The counter holds whole seconds, so three seconds may read as 2 or 3.
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 3);
    const auto members = Crowd(player, 1);
    Seconds(2);
    EXPECT_EQ(Stored(AchievementKeys::TimeAlone), first) << "not alone: the count stands";
    members[0]->MinionLost();
    Seconds(1);
    EXPECT_EQ(Stored(AchievementKeys::TimeAlone), first) << "a shorter stretch never lowers it";
    // The new stretch is now about 4 seconds long, more than the 3 that the first could have
    // reached.
    Seconds(3);
    EXPECT_GT(Stored(AchievementKeys::TimeAlone), first);
}

// A match under way with two achievements of the player's counters: a kill, and two units
// gained.
class CrowdAchievementUnlockTest : public MatchScene {
protected:
    void SetUp() override {
        MatchScene::SetUp();
        Game().GameStart();
        hunter = &Add("Hunter", AchievementKeys::Kill, 1, "BOT_0");
        gatherer = &Add("Gatherer", AchievementKeys::StolenMinionsPersistant, 2, "BOT_1");
    }

    // Places the achievement under the store's transform as the store's own ones are. The store
    // must already exist, so this runs after the base SetUp.
    static Achievement& Add(const std::string& name, AchievementKeys key, int objective,
                            const std::string& skin) {
        GameObject* object = Object::Instantiate(
            AchievementTemplate(AchievementCounting(name, key, objective, skin, "_X")), Vector3::zero(),
            Quaternion::identity(), &AchievementManager::Get().transform());
        return *object->GetComponent<Achievement>();
    }

    static bool Unlocked(const std::string& skin) { return InventoryManager::Get().GetSkin(skin)->Unlocked; }

    Achievement* hunter = nullptr;
    Achievement* gatherer = nullptr;
};

TEST_F(CrowdAchievementUnlockTest, ThePlayersKillUnlocksTheHuntersSkin) {
    MinionLeader& player = Leader(-40, 0);
    MinionLeader& lone = Leader(40, 0);
    // Two members would meet the gatherer's objective of 2 if placing them counted as a gain.
    const auto members = Crowd(player, 2);
    PastSummoningSickness();
    Place(*members[0], 0, 30);
    // The lone leader has no members left to lose, so contact with the player's unit kills it.
    Place(*lone.Owner(), 1.4f, 30);
    Frames(2);
    ASSERT_TRUE(lone.IsDead());
    EXPECT_TRUE(hunter->IsValidated());
    EXPECT_TRUE(Unlocked("BOT_0"));
    EXPECT_FALSE(gatherer->IsValidated()) << "forced members do not count";
}

TEST_F(CrowdAchievementUnlockTest, NeutralsThePlayerGathersCountTowardsTheGatherer) {
    MinionLeader& player = Leader(-40, 0);
    const auto members = Crowd(player, 1);
    // The same member visits neutrals at x = 0 and x = 20. The first gain makes 1 of 2, and only
    // the second validates the achievement.
    for (int i = 0; i < 2; ++i) {
        MinionBase& neutral = Neutral(static_cast<float>(i) * 20, 30);
        Frames(1);
        Place(*members[0], static_cast<float>(i) * 20 + 0.9f, 30);
        Seconds(Tuning::Get().NeutralConversionDelay + 0.2f);
        ASSERT_EQ(neutral.GetTeamID(), TeamId::Player);
        EXPECT_EQ(gatherer->IsValidated(), i == 1);
    }
    EXPECT_TRUE(Unlocked("BOT_1"));
    // Gathering involves no kill, so the hunter's skin stays locked.
    EXPECT_FALSE(Unlocked("BOT_0"));
}

} // namespace
