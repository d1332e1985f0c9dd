/*
 * Lets the autopilot play through a home screen, a match, a game-over panel and an advert, and
 * judges it by the effects: the match state, the input axes and click counters. SetUp builds the
 * scene and adds the autopilot last; after that the tests just let time pass and press no button
 * themselves. Waits are derived from the autopilot's own constants, first a part of the wait to
 * see that nothing has happened yet, then enough to pass it.
 */
#include <gtest/gtest.h>

#include "game/content/UiLayoutLoader.h"
#include "game/devtools/Autopilot.h"
#include "game/flow/MatchState.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/scene/MatchWiring.h"
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/SettingsScreenBuilder.h"
#include "game/ui/UISettings.h"
#include "platform/input/Input.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/flow/MatchScene.h"

namespace {
// The autopilot in a small scene: the home screen as the game lays it out, the player's
// leader in the middle, a camera high above looking down on it.
class AutopilotTest : public MatchScene {
protected:
    void SetUp() override {
        Screen::SetResolution(1242, 2208);
        MatchScene::SetUp();
        Camera::main()->transform().SetPosition({0, 0, -40});
        GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        GameObject::Create("RankManager")->AddComponent<RankManager>()->RankInfos = {
            {{"Bronze", 1, Color::white()}, 10, 0, {}, {}}, {{"Bronze", 2, Color::white()}, 30, 1, {}, {}}};
        // Static, so the layout files are read once and shared by the tests of this run.
        static const UiLayouts layouts = LoadUiLayouts(std::string(THRONGS_SOURCE_DIR) + "/content");
        auto* home = GameObject::Create("HomeManager")->AddComponent<HomeManager>();
        Game().references.HomeCanvas = &HomeScreenBuilder::Build(layouts.home, *home);
        MatchWiring::ConnectPlay(*home, Game());
        player = &Leader(0, 0);
        GameObject* tools = GameObject::Create("Devtools");
        Object::DontDestroyOnLoad(tools);
        tools->AddComponent<Autopilot>();
    }

    // A failed ASSERT here leaves this helper but not the calling test, which goes on with its
    // next line.
    void StartMatch() {
        Seconds(Autopilot::HomeWaitSeconds + 0.5f);
        ASSERT_TRUE(MatchState::Get().GameRunning());
    }

    MinionLeader* player = nullptr;
};

TEST_F(AutopilotTest, WaitsOnTheHomeScreenThenTapsPlay) {
    Seconds(Autopilot::HomeWaitSeconds * 0.5f);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
    // Together with the half wait before it this makes one and a half waits, so Play has been
    // tapped by now.
    Seconds(Autopilot::HomeWaitSeconds);
    EXPECT_TRUE(MatchState::Get().GameRunning());
    EXPECT_FALSE(Game().references.HomeCanvas) << "the flow destroyed the home screen at the start";
}

TEST_F(AutopilotTest, ClosesTheRankUpBeforeItTapsPlay) {
    HomeManager& home = HomeManager::Get();
    home.ShowRankUp(1);
    home.SetWillRankUp(true);
    // The pop-up's button can be pressed 1.1 s after it opens; the autopilot reads it a moment.
    Seconds(1.1f + Autopilot::PopUpWaitSeconds * 0.5f);
    EXPECT_TRUE(home.references.RankUpObject->activeSelf());
    // The pop-up closes somewhere in this span, and the wait for Play begins after that; this is
    // why the home screen is still up below and a whole HomeWaitSeconds follows.
    Seconds(Autopilot::PopUpWaitSeconds + 0.5f);
    EXPECT_FALSE(home.references.RankUpObject->activeSelf()) << "closed by its button";
    EXPECT_TRUE(MatchState::Get().IsOnHome()) << "Play waits for the settled screen";
    Seconds(Autopilot::HomeWaitSeconds + 0.5f);
    EXPECT_TRUE(MatchState::Get().GameRunning());
}

TEST_F(AutopilotTest, RunsTowardPedestriansOnScreen) {
    // The four stand at x = 5 and y = -3, -1, 1 and 3, evenly about the leader's own height, so
    // running toward them means pushing the stick almost straight right.
    for (int i = 0; i < 4; ++i)
        Neutral(5, static_cast<float>(i) * 2 - 3);
    StartMatch();
    Seconds(Autopilot::DecisionSeconds * 2);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.9f);
}

TEST_F(AutopilotTest, RunsAwayFromALargerCrowd) {
    MinionLeader& bot = Leader(10, 0);
    Crowd(bot, 20);
    // The neutral stands behind the larger crowd as seen from the player, so chasing it would lead
    // straight into the bot.
    Neutral(16, 0);
    StartMatch();
    Seconds(Autopilot::DecisionSeconds * 2);
    // Away from the bot's leader, wherever it has run since.
    const Vector3 toBot = bot.transform().position() - player->transform().position();
    const Vector2 stick{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // With a stick of full length, a dot product below -0.9 means a direction within about 26
    // degrees of straight away from the bot.
    EXPECT_LT(Vector2::Dot(stick, Vector2{toBot.x, toBot.y}.normalized()), -0.9f);
}

TEST_F(AutopilotTest, TapsTheLargestButtonOnceTheGameOverScreenHasSettled) {
    StartMatch();
    Game().GameOver(false);
    GameObject* panelObject = GameObject::Create("GameOverPanel");
    panelObject->AddComponent<RectTransform>();
    panelObject->AddComponent<Canvas>();
    GameObject* buttonObject = GameObject::Create("Continue", &panelObject->transform());
    buttonObject->AddComponent<RectTransform>()->SetSizeDelta({1000, 1500});
    buttonObject->AddComponent<Image>();
    int continues = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&continues] { ++continues; });
    // Offer is a child of Continue and covers 300 by 200 of its 1000 by 1500. Separate counters
    // show which of the two took the tap.
    GameObject* offerObject = GameObject::Create("Offer", &buttonObject->transform());
    offerObject->AddComponent<RectTransform>()->SetSizeDelta({300, 200});
    offerObject->AddComponent<Image>();
    int offers = 0;
    offerObject->AddComponent<Button>()->onClick.AddListener([&offers] { ++offers; });

    Seconds(Autopilot::GameOverWaitSeconds - 0.5f);
    EXPECT_EQ(continues, 0);
    // The time since the game over goes from half a second before the wait's end to half a second
    // after it. A count of exactly 1 also rules out a second tap in that time.
    Seconds(1);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(offers, 0);
}

TEST_F(AutopilotTest, ClosesTheAdvertAfterAMoment) {
    // A minute is far longer than the test waits, so the advert cannot run out by itself and
    // closing it must be the autopilot's doing.
    PublisherSdk::SetAdvertDurations(60, 60);
    StartMatch();
    bool closed = false;
    PublisherSdk::ShowInterstitial([&closed] { closed = true; });
    ASSERT_NE(PublisherSdk::CurrentAdvert(), nullptr);
    Seconds(Autopilot::AdvertTapSeconds * 0.5f);
    EXPECT_FALSE(closed);
    Seconds(Autopilot::AdvertTapSeconds);
    EXPECT_TRUE(closed);
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
}

// The settings visit fits in the home screen's wait: Play is tapped at the same frame.
class AutopilotHomeTest : public AutopilotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutopilotHomeTest, VisitsTheSettingsPanelWithoutStartingTheMatchAnyLater) {
    // Stays empty in the run without a settings panel, where the loop below then never sees it
    // open.
    Ref<GameObject> popup;
    if (GetParam()) {
        const UiLayouts layouts = LoadUiLayouts(std::string(THRONGS_SOURCE_DIR) + "/content");
        UISettings& settings = SettingsScreenBuilder::Build(*Game().references.HomeCanvas, layouts.settings);
        HomeManager::Get().hooks.OpenSettings = [&settings] { settings.TriggerSettings(); };
        popup = settings.references.SettingPopup;
    }
    bool opened = false;
    bool openBeforeStart = false;
    int frames = 0;
    // The panel is sampled before each frame, so openBeforeStart ends up holding its state just
    // before the frame that started the match. The limit of 200 ends the loop if no match ever
    // starts.
    for (; frames < 200 && !MatchState::Get().GameRunning(); ++frames) {
        openBeforeStart = popup && popup->activeSelf();
        opened = opened || openBeforeStart;
        Frames(1);
    }
    EXPECT_EQ(opened, GetParam());
    EXPECT_FALSE(openBeforeStart) << "closed before Play";
    // Counts the frames run, the starting one included. The same 33 for both parameters is what
    // shows that the visit costs no time.
    EXPECT_EQ(frames, 33);
}

INSTANTIATE_TEST_SUITE_P(Both, AutopilotHomeTest, ::testing::Bool());
} // namespace
