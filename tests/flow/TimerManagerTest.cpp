#include <string>
#include <vector>

#include "game/content/Tuning.h"
#include "game/flow/MatchState.h"
#include "game/flow/TimerManager.h"
#include "game/scene/MatchWiring.h"
#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITimerFeedback.h"
#include "platform/core/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/crowd/CrowdScene.h"

namespace {

// The crowd scene on its home screen, with the HUD's clock and time-left pop-up wired to
// the display; the timer is added by each test, once the match length is set.
class TimerManagerTest : public CrowdScene {
protected:
    void SetUp() override {
        CrowdScene::SetUp();
        BuildHud();
    }

    // A fresh scene for another match.
    void Reload() {
        engine.LoadSceneNow(0);
        Frames(30);
        BuildHud();
    }

    void BuildHud() {
        Screen::SetResolution(1242, 2208);
        GameObject* canvas = GameObject::Create("HudCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject* hud = GameObject::Create("Game", &canvas->transform());
        hud->AddComponent<RectTransform>();
        GameObject* clock = GameObject::Create("Timer", &hud->transform());
        clock->AddComponent<RectTransform>();
        // Switched off: only the clock and the pop-up are wired, all the timer drives.
        ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->SetEnabled(false);
        ui->references.TimerText = clock->AddComponent<Text>();
        ui->references.TimerFeedback = &HudWidgetBuilder::BuildTimerFeedback(hud->transform());
    }

    // Created on the home screen; it starts with the next frame.
    void StartTimer(int duration) {
        Tuning::Get().GameTimerDuration = duration;
        MatchWiring::ConnectTimer(*GameObject::Create("TimerManager")->AddComponent<TimerManager>());
        engine.Frame(kFrame);
    }

    std::string Clock() const { return ui->references.TimerText->text(); }
    const UITimerFeedback& PopUp() const { return *ui->references.TimerFeedback; }
    // What the pop-up shows: its plain face's text, or the countdown's.
    std::string PopUpText() const {
        const UITimerFeedback::EditorReferences& r = PopUp().references;
        return r.LastTenObject->activeSelf() ? r.LastTenTimeText->text() : r.ClassicTimeText->text();
    }
    std::string CountDown() const { return PopUp().references.LastTenTimeText->text(); }
    float PopUpX() const { return PopUp().references.PopUpRect->anchoredPosition().x; }

    // Frames of `frame` seconds until the match is over; every change of the pop-up's text
    // and of the clock, in order.
    void PlayToTheEnd(float frame, std::vector<std::string>& popUps, std::vector<std::string>& clocks) {
        std::string popUp = PopUpText(), clock = Clock();
        while (MatchState::Get().GameRunning()) {
            engine.Frame(frame);
            if (PopUpText() != popUp)
                popUps.push_back(popUp = PopUpText());
            if (Clock() != clock)
                clocks.push_back(clock = Clock());
        }
    }

    UIManager* ui = nullptr;
};

TEST_F(TimerManagerTest, HomeScreenShowsTheFullLengthStandingStill) {
    StartTimer(90);
    EXPECT_EQ(Clock(), "01:30");
    Seconds(5);
    EXPECT_EQ(Clock(), "01:30");
    EXPECT_FALSE(PopUp().references.Canvas->enabled()) << "the full length never pops up";
    EXPECT_EQ(TimerManager::Find(), GameObject::Find("TimerManager")->GetComponent<TimerManager>());
}

TEST_F(TimerManagerTest, PopsUpAtLandmarksAndEachOfTheLastSecondsThenEndsOnTime) {
    struct Case {
        int duration;
        std::vector<std::string> popUps;
    };
    const std::vector<std::string> lastFive{"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"};
    auto with = [&](std::vector<std::string> landmarks) {
        landmarks.insert(landmarks.end(), lastFive.begin(), lastFive.end());
        return landmarks;
    };
    // 30 s matches do not pop up at 30: only values below the match length do.
    const Case cases[] = {{90, with({"60s", "30s", "10s"})}, {30, with({"10s"})}, {45, with({"30s", "10s"})}};
    for (const Case& c : cases) {
        Reload();
        StartTimer(c.duration);
        Game().GameStart();
        std::vector<std::string> popUps, clocks;
        PlayToTheEnd(kFrame, popUps, clocks);
        EXPECT_EQ(popUps, c.popUps) << c.duration;
        // The clock ticks down every whole second to 00:00, each value once.
        ASSERT_EQ(clocks.size(), static_cast<size_t>(c.duration)) << c.duration;
        EXPECT_EQ(clocks.front(), Format("{0:00}:{1:00}", (c.duration - 1) / 60, (c.duration - 1) % 60));
        EXPECT_EQ(clocks.back(), "00:00");
        EXPECT_TRUE(MatchState::Get().IsGameOver());

        // After the end the clock and the pop-up are frozen; the countdown leaves.
        Seconds(3);
        EXPECT_EQ(Clock(), "00:00");
        EXPECT_EQ(PopUpText(), "00:00");
        EXPECT_FALSE(PopUp().references.Canvas->enabled());
    }
}

// The seconds value must change before the next pop-up: with short frames, the plain face
// is not restarted frame after frame and slides fully in.
TEST_F(TimerManagerTest, APopUpIsNotRepeatedOnFollowingFrames) {
    StartTimer(61);
    Game().GameStart();
    constexpr float shortFrame = 1.0f / 240;
    while (PopUpText() != "60s")
        engine.Frame(shortFrame);
    for (int frame = 0; frame < 36; ++frame) // 0.15 s
        engine.Frame(shortFrame);
    EXPECT_FLOAT_EQ(PopUpX(), -550);
}

TEST_F(TimerManagerTest, AFrameThatCrossesZeroShowsZeroOnceAndEndsTheMatchThen) {
    StartTimer(10);
    Game().GameStart();
    engine.Frame(4.99f);
    engine.Frame(4.99f); // 0.02 s left
    EXPECT_EQ(Clock(), "00:01");
    EXPECT_EQ(CountDown(), "00:01") << "1 < 6 pops up even without the 5 before it";
    EXPECT_TRUE(MatchState::Get().GameRunning());

    engine.Frame(0.03f); // −0.01 s
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(CountDown(), "00:00");
    EXPECT_TRUE(MatchState::Get().IsGameOver());
}

TEST_F(TimerManagerTest, ThePlayersDeathFreezesTheClockAtTheSecondsLeft) {
    MinionLeader& player = Leader(0, 0);
    StartTimer(90);
    Game().GameStart();
    for (int frame = 0; frame < 477; ++frame) // 47.7 s: 42.3 s left
        engine.Frame(0.1f);
    EXPECT_EQ(Clock(), "00:43");

    // The end screens are not under test: a display with the same clock takes over once
    // the match has ended.
    const UIManager::EditorReferences wired = ui->references;
    Object::DestroyImmediate(ui);
    Game().OnDead(*player.Owner());
    ASSERT_TRUE(MatchState::Get().IsGameOver());
    ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->SetEnabled(false);
    ui->references = wired;
    Seconds(10);
    EXPECT_EQ(Clock(), "00:43");
    EXPECT_EQ(PopUpText(), "60s") << "no pop-up at 30 s left";
}

} // namespace
