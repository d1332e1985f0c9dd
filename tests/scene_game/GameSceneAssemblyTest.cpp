#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/PrefsKeys.h"
#include "game/progress/RankManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// The game scene as the program builds it, from the content of the repository.
class GameSceneTest : public ::testing::Test {
protected:
    Engine engine;

    void SetUp() override {
        Prefs::DeleteAll();
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
};

TEST_F(GameSceneTest, PopulatesTheMapAndBringsUpTheHomeScreen) {
    Prefs::SetInt(PrefsKeys::PLAYER_PREFS_XP, 100); // a rank whose crowds start with members
    engine.LoadSceneNow(0);
    Frames(30);
    const GameManager& game = GameManager::Get();
    EXPECT_TRUE(game.IsOnHome());
    EXPECT_FALSE(game.references.LoadingScreen->activeSelf());
    const MinionManager& minions = MinionManager::Get();
    EXPECT_EQ(minions.GetNbTeam(), game.TeamCount);
    ASSERT_TRUE(minions.Player);
    EXPECT_TRUE(minions.GetLeader(1)->IsPlayer());
    // Each crowd starts with the reward of its leader's rank.
    const std::vector<PlayerRankInfos>& ranks = RankManager::Get().RankInfos;
    for (int team = 1; team <= minions.GetNbTeam(); ++team)
        EXPECT_EQ(minions.GetTeamSize(team),
                  ranks.at(static_cast<size_t>(minions.GetLeader(team)->Rank())).reward)
            << team;
    ASSERT_GT(minions.GetTeamSize(1), 0);
    for (const auto& member : minions.GetMinionsDatas(1))
        EXPECT_TRUE(member->rigid->isKinematic()) << "the player's crowd stands still at home";
}

TEST_F(GameSceneTest, AMatchEndsAndTheSceneIsBuiltAgain) {
    engine.LoadSceneNow(0);
    Frames(30);
    GameManager::Get().GameStart();
    Frames(60);
    GameManager::Get().GameOver(false);
    GameManager::Get().Reset();
    const int loads = engine.sceneLoads();
    Frames(40);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    EXPECT_TRUE(GameManager::Get().IsOnHome());
    EXPECT_EQ(MinionManager::Get().GetNbTeam(), GameManager::Get().TeamCount);
}

// A run from a fresh engine and physics world, as a seeded program run starts.
std::vector<float> SeededRun(uint32_t seed) {
    std::vector<float> coordinates;
    {
        Engine engine;
        Prefs::DeleteAll();
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        Random::InitState(seed);
        engine.LoadSceneNow(0);
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == 30)
                GameManager::Get().GameStart();
            engine.Frame(kFrame);
        }
        const MinionManager& minions = MinionManager::Get();
        for (int team = 1; team <= minions.GetNbTeam(); ++team)
            for (const auto& member : minions.GetMinionsDatas(team)) {
                coordinates.push_back(member->position.x);
                coordinates.push_back(member->position.y);
            }
    }
    return coordinates;
}

TEST(GameSceneRuns, SameSeedSameMatch) {
    const std::vector<float> first = SeededRun(42);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, SeededRun(42));
}
} // namespace
