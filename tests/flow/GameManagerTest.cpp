/*
 * Checks the match's tuning values and its controller. The tuning tests build a Tuning directly,
 * first from its defaults and then from parameters read out of the content file. The flow tests
 * take GameManager from the home screen through GameStart and the end of the match to Reset, and
 * read the outcome from MatchState, the canvases, the camera and the scene load count. HideUI and
 * LockCamera are set before GameStart, where they take effect.
 */
#include "tests/flow/MatchScene.h"

#include <string>

#include "game/content/Tuning.h"
#include "game/content/TuningLoader.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/MatchState.h"
#include "platform/content/ContentFile.h"

TEST(GameManagerTuning, InitialValuesAreTheDefaults) {
    const Tuning tuning;
    EXPECT_EQ(tuning.GameTimerDuration, 90);
    EXPECT_EQ(tuning.TeamCount, 10);
    EXPECT_EQ(tuning.FOVMin, 35);
    EXPECT_EQ(tuning.FOVMax, 80);
    EXPECT_EQ(tuning.ModuloMoveSpread, 2);
    EXPECT_FLOAT_EQ(tuning.NeutralConversionDelay, 0.5f);
    EXPECT_FLOAT_EQ(tuning.EnnemyConversionDelay, 1);
    EXPECT_FLOAT_EQ(tuning.SummoningSickness, 1);
    EXPECT_TRUE(tuning.EnableFeedbacks);
    EXPECT_FALSE(tuning.InstaKill);
    EXPECT_EQ(tuning.ProgressiveIANbGame, 20);
    EXPECT_TRUE(tuning.DezoomCurve.keys().empty());
}

TEST(GameManagerTuning, StoredValuesOfTheSceneReplaceThem) {
    TuningParameters stored =
        ReadTuning(ContentFile::Load(std::string(THRONGS_SOURCE_DIR) + "/content/tuning.json").Root())
            .parameters;
    // Changed after loading, so the test does not depend on what the file holds for them; 120 also
    // differs from the default of 90.
    stored.GameTimerDuration = 120;
    stored.SmoothRotation = true;
    const Tuning tuning(stored);
    EXPECT_EQ(tuning.GameTimerDuration, 120);
    EXPECT_TRUE(tuning.SmoothRotation);
    EXPECT_EQ(tuning.BaseSpeed, stored.BaseSpeed);
    EXPECT_EQ(tuning.KillRewardMinions, stored.KillRewardMinions);
    // The default curve has no keys, so a filled one shows that the stored curve was taken over.
    ASSERT_FALSE(tuning.DezoomCurve.keys().empty());
    EXPECT_EQ(tuning.DezoomCurve.Evaluate(0), 0);
    EXPECT_NEAR(tuning.DezoomCurve.Evaluate(1), 1, 1e-6f);
    EXPECT_EQ(tuning.DezoomCurve.Evaluate(0.5f), stored.DezoomCurve.Evaluate(0.5f));
}

// The life of one scene load: home, match, end and the reload.
class GameFlowTest : public MatchScene {};

TEST_F(GameFlowTest, StartUpEndsOnTheHomeScreen) {
    EXPECT_TRUE(MatchState::Get().IsOnHome());
    EXPECT_EQ(MatchState::Get().State(), STATES::HOME);
    EXPECT_FALSE(Game().references.LoadingScreen->activeSelf());
    EXPECT_TRUE(Game().references.HomeCanvas->activeSelf());
    EXPECT_FALSE(Game().references.GameCanvas->activeSelf());
    EXPECT_EQ(Time::targetFrameRate, 30);
    EXPECT_EQ(Camera::main()->fieldOfView, Tuning::Get().FOVMin);
}

TEST_F(GameFlowTest, MatchRunsFromGameStartUntilThePlayersLeaderDies) {
    MinionLeader& player = Leader(-20, 0);
    MinionLeader& bot = Leader(20, 0);
    Crowd(player, 3);
    Game().GameStart();
    EXPECT_TRUE(MatchState::Get().GameRunning());
    // HomeCanvas is tested as a reference, which turns false once its object is destroyed.
    EXPECT_FALSE(Game().references.HomeCanvas) << "the home screen is gone for this scene load";
    EXPECT_TRUE(Game().references.GameCanvas->activeSelf());

    Game().OnDead(*bot.Owner());
    EXPECT_EQ(Game().DeathCount(), 1);
    EXPECT_TRUE(MatchState::Get().GameRunning()) << "a bot's death changes nothing else";

    Game().OnDead(*player.Owner());
    EXPECT_EQ(Game().DeathCount(), 2);
    EXPECT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);

    // Sizes stay those of the first end, whatever ends it again.
    Crowd(player, 2);
    // Two followers have joined since the player died, yet the size must stay 3: neither another
    // GameOver nor another death takes a new count.
    Game().GameOver(false);
    Game().OnDead(*bot.Owner());
    EXPECT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);
    Game().GameStart();
    EXPECT_TRUE(MatchState::Get().IsGameOver()) << "no way back to a match";
}

TEST_F(GameFlowTest, ResetReloadsTheSceneOnceHoweverOftenItIsAsked) {
    Game().GameStart();
    Game().GameOver(false);
    const int loads = engine.sceneLoads();
    Tuning::Get().Set("InstaKill", true); // forgotten with the reload
    // Three requests, two before the first frame and one while the reload is pending, must end in
    // a single load. The count is unchanged after 1 frame, one higher after 6, and still so 30
    // frames later.
    Game().Reset();
    Game().Reset();
    Frames(1);
    EXPECT_EQ(engine.sceneLoads(), loads) << "three ends of frame first";
    Game().Reset();
    Frames(5);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    ASSERT_NE(GameManager::Find(), nullptr);
    EXPECT_FALSE(Tuning::Get().InstaKill);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
    Frames(30);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
}

TEST_F(GameFlowTest, HideUIKeepsOnlyTheJoystick) {
    // Both children hang from the game canvas and are made alike but for their names.
    GameObject* joystick = GameObject::Create("Joystick", &Game().references.GameCanvas->transform());
    GameObject* timer = GameObject::Create("Timer", &Game().references.GameCanvas->transform());
    Tuning::Get().Set("HideUI", true);
    Game().GameStart();
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
}

TEST_F(GameFlowTest, LockCameraStopsTheRigFollowingAtTheStart) {
    MinionLeader& player = Leader(30, 0);
    CameraZoom::Get().SetFollowCamTarget(player.gameObject());
    // Shows the rig following before the lock, so that its staying at 30 while the player moves to
    // 60 can be put down to LockCamera.
    Frames(1);
    FollowTarget& rig = *Camera::main()->transform().parent()->gameObject().GetComponent<FollowTarget>();
    EXPECT_EQ(rig.transform().position().x, 30);
    Tuning::Get().Set("LockCamera", true);
    Game().GameStart();
    Place(*player.Owner(), 60, 0);
    Frames(2);
    EXPECT_FALSE(rig.enabled());
    EXPECT_EQ(rig.transform().position().x, 30);
}
