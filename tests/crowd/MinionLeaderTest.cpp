/*
 * Kills leaders by calling Dead directly and checks what has changed when the call returns and
 * what follows in the next frames. The victim's state, the kill count and the release of its
 * members are settled at once; the reward units join the killer a little later. Those units come
 * from the spawner's spare pool, so the tests vary its size to limit the reward. A second fixture
 * adds the display and the pool of floating texts to check what the player is shown.
 */
#include "tests/crowd/CrowdScene.h"

#include <string>
#include <vector>

#include "game/actors/IA.h"
#include "game/actors/Player.h"
#include "game/flow/MatchState.h"
#include "game/maps/MapInfo.h"
#include "game/scene/MatchWiring.h"
#include "game/spawn/PoolManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/spawn/Spawner.h"
#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/InGameFeedback.h"
#include "tests/ui_game/UIManagerTestScene.h"

namespace {
// A spawner on a map with a single spawn point: it places the player's leader at
// (-60, 0) and keeps `pooled` spare units, the ones a kill reward is made of.
MinionLeader& PlayerWithPool(int pooled, const std::shared_ptr<Material>& bodies) {
    GameObject* root = GameObject::Create("Map");
    auto* map = root->AddComponent<MapInfo>();
    GameObject* point = GameObject::Create("Spawn", &root->transform());
    point->transform().SetPosition({-60, 0, 0});
    map->Spawners.emplace_back(point->AddComponent<Spawner>());
    auto* spawner = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
    MatchWiring::ConnectSpawner(*spawner);
    spawner->references.MapInfo = map;
    spawner->references.MinionTemplate = UnitTemplates::Minion(bodies);
    spawner->references.LeaderTemplate = UnitTemplates::Leader(bodies);
    // No units are placed at the start, so the whole population stays in the pool for the reward.
    spawner->nbMinionInitSpawn = 0;
    spawner->population.nbMinionMax = pooled;
    // Comes after the references and counts it works from; the player's leader is registered by
    // the time it returns.
    spawner->Init();
    return *MinionManager::Get().GetLeader(TeamId::Player);
}

// 120 units from the player's leader at -60, so a reward unit's position shows at whose place it
// appeared.
constexpr float kBotX = 60;
} // namespace

// A leader's death: its order, the release of its members and the killer's reward.
class MinionLeaderTest : public CrowdScene {
protected:
    // The leading :: reaches the free function; without it the name would find this method again.
    MinionLeader& PlayerWithPool(int pooled) { return ::PlayerWithPool(pooled, bodies); }

    void Reload() {
        Prefs::DeleteAll();
        engine.LoadSceneNow(0);
        Frames(1);
    }
};

TEST_F(MinionLeaderTest, KillerGainsTheRewardFromThePoolAndTheVictimsCrowdTurnsNeutral) {
    const struct {
        const char* name;
        int pooled;
        int gained;
    } cases[] = {
        {"a full reward", 25, 10},
        {"cut short by the pool", 4, 4},
        {"an empty pool", 0, 0},
    };
    // The reward is 10 units or what the pool holds, if less: 25 spare give 10, 4 give 4, and none
    // give 0.
    for (const auto& c : cases) {
        // A fresh registry for each case, so that the player is team 1 again and kills and sizes
        // start from zero.
        Reload();
        PlayerWithPool(c.pooled);
        MinionLeader& bot = Leader(kBotX, 0);
        const auto bots = Crowd(bot, 3);
        Game().GameStart();
        GameObject* crown = GameObject::Create("Crown");
        bot.SetCrown(crown);
        bot.GetComponent<IA>()->SetEnabled(true);

        // No frame runs between this call and the checks up to the team size of 0, so all of that
        // must be done inside Dead.
        bot.Dead(TeamId::Player);
        EXPECT_TRUE(bot.IsDead()) << c.name;
        EXPECT_EQ(bot.KillerId(), TeamId::Player) << c.name;
        EXPECT_FALSE(crown->activeSelf()) << c.name;
        EXPECT_FALSE(bot.references.Repulse->activeSelf()) << c.name;
        EXPECT_FALSE(bot.GetComponent<IA>()->enabled()) << c.name;
        EXPECT_EQ(Minions().GetNbKill(TeamId::Player), 1) << c.name;
        for (const MinionBase* member : bots)
            EXPECT_EQ(member->GetTeamID(), TeamId::Neutral)
                << c.name << ": released, not handed to the killer";
        EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 0) << c.name;

        Frames(2);
        // The player's leader had no members before, so its team size is exactly the number of
        // reward units.
        ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), c.gained) << c.name;
        for (const auto& data : Minions().GetMinionsDatas(TeamId::Player)) {
            EXPECT_NEAR(data->transform->position().x, kBotX, 2)
                << c.name << ": placed where the leader died";
            EXPECT_EQ(data->rigid->drag(), MinionManager::RewardDrag) << c.name;
        }
        // Counted from two frames after the death, so the drag must be back to 0 by its end.
        Seconds(MinionManager::RewardDragSeconds);
        for (const auto& data : Minions().GetMinionsDatas(TeamId::Player))
            EXPECT_EQ(data->rigid->drag(), 0) << c.name << ": the drag is reset";
    }
}

TEST_F(MinionLeaderTest, PlayersDeathEndsTheMatchBeforeTheRewardAndTheRelease) {
    MinionLeader& player = PlayerWithPool(25);
    const auto players = Crowd(player, 5);
    MinionLeader& bot = Leader(kBotX, 0);
    Crowd(bot, 3);
    Game().GameStart();

    player.Dead(TeamId{2});
    EXPECT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 5) << "sizes froze before the members were released";
    // The list is emptied while the size above still reads 5: ending the match freezes the sizes,
    // and only then are the members let go.
    EXPECT_TRUE(Minions().GetMinionsDatas(TeamId::Player).empty());
    for (const MinionBase* member : players)
        EXPECT_EQ(member->GetTeamID(), TeamId::Neutral);
    EXPECT_FALSE(player.GetComponent<Player>()->enabled());
    EXPECT_EQ(Minions().GetNbKill(TeamId{2}), 1);

    Frames(2);
    // The list grows to 13, the bot's 3 members and the full reward of 10, while the frozen size
    // stays 3.
    EXPECT_EQ(Minions().GetMinionsDatas(TeamId{2}).size(), 3u + 10u)
        << "the reward still arrives behind the end";
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 3) << "yet the final size is the one at the end";
}

// With the heads-up display: the kill notice, and the reward's single floating text.
class MinionLeaderHudTest : public UIManagerTestScene {
protected:
    void SetUp() override {
        UIManagerTestScene::SetUp();
        GameObject* holder = GameObject::Create("PoolManager");
        texts = ObjectPool::AddNewPool(*holder, HudWidgetBuilder::FloatingTextPrefab());
        holder->AddComponent<PoolManager>()->references.FeedbackPool = texts;
        Frames(1);
    }

    // Copies stay in the pool when not in use, so only the active ones count as shown.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> shown;
        for (const Ref<GameObject>& copy : texts->pool())
            if (copy && copy->activeSelf())
                shown.push_back(copy->GetComponent<InGameFeedback>()->references.Text->text);
        return shown;
    }

    ObjectPool* texts = nullptr;
};

TEST_F(MinionLeaderHudTest, ARewardCutShortStillShowsTheWholeRewardOnItsFirstUnit) {
    PlayerWithPool(4, bodies);
    MinionLeader& bot = Leader(kBotX, 0);
    Game().GameStart();
    bot.Dead(TeamId::Player);
    // The notice is up as soon as Dead returns; the floating text needs the frames in which the
    // reward units arrive.
    EXPECT_EQ(Refs().KillText->text(), "Kills : 1");
    Frames(2);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 4);
    // One text for four units, and it names the full reward of 10 and not the 4 that the pool
    // could give.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+10"}));
}
