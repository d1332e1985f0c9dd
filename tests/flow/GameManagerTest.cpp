#include "tests/flow/MatchScene.h"

#include <string>

#include "game/content/TuningLoader.h"
#include "platform/content/ContentFile.h"

TEST(GameManagerTuning, InitialValuesAreTheDefaults) {
    const GameManager game;
    EXPECT_EQ(game.GameTimerDuration, 90);
    EXPECT_EQ(game.TeamCount, 10);
    EXPECT_EQ(game.FOVMin, 35);
    EXPECT_EQ(game.FOVMax, 80);
    EXPECT_EQ(game.ModuloMoveSpread, 2);
    EXPECT_FLOAT_EQ(game.NeutralConversionDelay, 0.5f);
    EXPECT_FLOAT_EQ(game.EnnemyConversionDelay, 1);
    EXPECT_FLOAT_EQ(game.SummoningSickness, 1);
    EXPECT_TRUE(game.EnableFeedbacks());
    EXPECT_FALSE(game.InstaKill());
    EXPECT_EQ(game.ProgressiveIANbGame(), 20);
    EXPECT_TRUE(game.DezoomCurve.keys().empty());
}

TEST(GameManagerTuning, StoredValuesOfTheSceneReplaceThem) {
    TuningParameters stored =
        ReadTuning(ContentFile::Load(std::string(THRONGS_SOURCE_DIR) + "/content/tuning.json").Root())
            .parameters;
    stored.GameTimerDuration = 120;
    stored._smoothRotation = true;
    const GameManager game(stored);
    EXPECT_EQ(game.GameTimerDuration, 120);
    EXPECT_TRUE(game.SmoothRotation());
    EXPECT_EQ(game.BaseSpeed, stored.BaseSpeed);
    EXPECT_EQ(game.KillRewardMinions, stored.KillRewardMinions);
    ASSERT_FALSE(game.DezoomCurve.keys().empty());
    EXPECT_EQ(game.DezoomCurve.Evaluate(0), 0);
    EXPECT_NEAR(game.DezoomCurve.Evaluate(1), 1, 1e-6f);
    EXPECT_EQ(game.DezoomCurve.Evaluate(0.5f), stored.DezoomCurve.Evaluate(0.5f));
}

// The life of one scene load: home, match, end and the reload.
class GameFlowTest : public MatchScene {};

TEST_F(GameFlowTest, StartUpEndsOnTheHomeScreen) {
    EXPECT_TRUE(Game().IsOnHome());
    EXPECT_EQ(Game().State(), STATES::HOME);
    EXPECT_FALSE(Game().references.LoadingScreen->activeSelf());
    EXPECT_TRUE(Game().references.HomeCanvas->activeSelf());
    EXPECT_FALSE(Game().references.GameCanvas->activeSelf());
    EXPECT_EQ(Time::targetFrameRate, 30);
    EXPECT_EQ(Camera::main()->fieldOfView, Game().FOVMin);
}

TEST_F(GameFlowTest, MatchRunsFromGameStartUntilThePlayersLeaderDies) {
    MinionLeader& player = Leader(-20, 0);
    MinionLeader& bot = Leader(20, 0);
    Crowd(player, 3);
    Game().GameStart();
    EXPECT_TRUE(Game().GameRunning());
    EXPECT_FALSE(Game().references.HomeCanvas) << "the home screen is gone for this scene load";
    EXPECT_TRUE(Game().references.GameCanvas->activeSelf());

    Game().OnDead(*bot.Owner());
    EXPECT_EQ(Game().DeathCount(), 1);
    EXPECT_TRUE(Game().GameRunning()) << "a bot's death changes nothing else";

    Game().OnDead(*player.Owner());
    EXPECT_EQ(Game().DeathCount(), 2);
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);

    // Sizes stay those of the first end, whatever ends it again.
    Crowd(player, 2);
    Game().GameOver(false);
    Game().OnDead(*bot.Owner());
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);
    Game().GameStart();
    EXPECT_TRUE(Game().IsGameOver()) << "no way back to a match";
}

TEST_F(GameFlowTest, ResetReloadsTheSceneOnceHoweverOftenItIsAsked) {
    Game().GameStart();
    Game().GameOver(false);
    const int loads = engine.sceneLoads();
    Game().SetInstaKill(true); // forgotten with the reload
    Game().Reset();
    Game().Reset();
    Frames(1);
    EXPECT_EQ(engine.sceneLoads(), loads) << "three ends of frame first";
    Game().Reset();
    Frames(5);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    ASSERT_NE(GameManager::Find(), nullptr);
    EXPECT_FALSE(Game().InstaKill());
    EXPECT_TRUE(Game().IsOnHome());
    Frames(30);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
}

TEST_F(GameFlowTest, HideUIKeepsOnlyTheJoystick) {
    GameObject* joystick = GameObject::Create("Joystick", &Game().references.GameCanvas->transform());
    GameObject* timer = GameObject::Create("Timer", &Game().references.GameCanvas->transform());
    Game().SetHideUI(true);
    Game().GameStart();
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
}

TEST_F(GameFlowTest, LockCameraStopsTheRigFollowingAtTheStart) {
    MinionLeader& player = Leader(30, 0);
    Game().SetFollowCamTarget(player.gameObject());
    Frames(1);
    FollowTarget& rig = *Camera::main()->transform().parent()->gameObject().GetComponent<FollowTarget>();
    EXPECT_EQ(rig.transform().position().x, 30);
    Game().SetLockCamera(true);
    Game().GameStart();
    Place(*player.Owner(), 60, 0);
    Frames(2);
    EXPECT_FALSE(rig.enabled());
    EXPECT_EQ(rig.transform().position().x, 30);
}
