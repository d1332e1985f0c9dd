/*
 * Checks where the HUD, the leaders' markers and the game-over pieces land on the screen, at three
 * window sizes. Set-up builds the scene, sets the size, shows the HUD and runs two frames; the
 * tests then place leaders or call the UI manager and compare screen rectangles. A marker has an
 * arrow for a leader outside the screen and a badge for one inside it. Tests that move leaders or
 * the camera run two more frames before they read the markers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/content/UiLayoutPaths.h"
#include "game/devtools/DebugMenuBuilder.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui_game/UIManagerTestScene.h"

namespace {
struct ScreenCase {
    int width;
    int height;
};

// Both axes must overlap: two boxes in the same column with heights 0 to 10 and 12 to 20 are
// apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The HUD and the game-over screens, on phones and desktop windows of either shape; leaders
// with markers, the camera 30 units above the origin.
class HudLayoutTest : public UIManagerTestScene, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        // The base set-up goes first, since the lines after it use the camera, the canvas and the
        // minions of its scene.
        UIManagerTestScene::SetUp();
        Screen::SetResolution(GetParam().width, GetParam().height);
        Camera::main()->transform().SetPosition({0, 0, -30});
        // The HUD shows, as in a match.
        Refs().Canvas->gameObject().SetActive(true);
        Minions().GenerateNames();
        Frames(2);
    }

    // Only x and y of the position are used. The marker is attached before SetArrowColor is
    // called, so that there is an arrowhead to colour.
    MinionLeader& MarkedLeader(const Vector3& at) {
        MinionLeader& leader = Leader(at.x, at.y);
        leader.Arrowhead = Ui().AddArrowhead(leader.GetTeamID());
        leader.SetArrowColor();
        return leader;
    }

    static const UIArrowhead& Marker(const MinionLeader& leader) {
        return dynamic_cast<const UIArrowhead&>(*leader.Arrowhead);
    }

    static Rect Hud(const std::string& path) {
        return UiTreeBuilder::Get<RectTransform>(Refs().Canvas->transform(), path).screenRect();
    }
    // The rectangles are measured at each call, so call this after whatever changes the layout.
    static std::vector<std::pair<std::string, Rect>> Panels() {
        return {{"board", Hud(UiLayoutPaths::Ranking)},
                {"clock", Hud(UiLayoutPaths::Clock)},
                {"kills", Hud(UiLayoutPaths::Kills)}};
    }
    static Rect Of(const GameObject& object) { return object.GetComponent<RectTransform>()->screenRect(); }
};

TEST_P(HudLayoutTest, EdgeArrowsSpreadAlongTheEdgeClearOfTheBoardTheClockAndEachOther) {
    // Nine leaders far away toward the top corners, where the board and the clock are, in
    // bearings a few degrees apart: alone, their arrows would pile up in two heaps.
    std::vector<MinionLeader*> leaders;
    // Angles run anticlockwise from the x axis, at 1000 units from the origin: 92 degrees gives
    // about (-35, 999), nearly straight up, and 30 degrees gives (866, 500). Six leaders stand to
    // the left and three to the right.
    for (const float degrees : {92.0f, 100.0f, 108.0f, 118.0f, 130.0f, 145.0f, 30.0f, 45.0f, 60.0f})
        leaders.push_back(&MarkedLeader({1000 * std::cos(degrees * std::numbers::pi_v<float> / 180),
                                         1000 * std::sin(degrees * std::numbers::pi_v<float> / 180), 0}));
    Minions().EnableOffscreenIndicator(true);
    Frames(2);
    ASSERT_LT(Hud(UiLayoutPaths::Ranking).width, static_cast<float>(Screen::width) * 0.5f);
    const std::vector<std::pair<std::string, Rect>> panels = Panels();
    std::vector<Rect> arrows;
    for (const MinionLeader* leader : leaders) {
        const UIArrowhead& marker = Marker(*leader);
        // An inactive arrow would still have a rectangle, and the checks below would then pass or
        // fail on something nobody sees.
        ASSERT_TRUE(marker.references.OutsideScreenObject->activeInHierarchy());
        arrows.push_back(marker.references.OutsideScreenObject->GetComponent<RectTransform>()->screenRect());
    }
    for (size_t i = 0; i < arrows.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& a = arrows[i];
        EXPECT_GE(a.xMin(), 0);
        EXPECT_GE(a.yMin(), 0);
        EXPECT_LE(a.xMax(), static_cast<float>(Screen::width));
        EXPECT_LE(a.yMax(), static_cast<float>(Screen::height));
        for (const auto& [name, panel] : panels)
            EXPECT_FALSE(Overlap(a, panel)) << name;
        // Each pair is taken once: nine arrows make 36 pairs.
        for (size_t j = i + 1; j < arrows.size(); ++j)
            EXPECT_FALSE(Overlap(a, arrows[j])) << "and " << j;
    }
}

TEST_P(HudLayoutTest, ABadgeOverThePlayersLeaderFadesOthersStayWhole) {
    // Seen from high up, leaders apart on the ground stand close on the screen.
    Camera::main()->transform().SetPosition({0, 0, -120});
    MinionLeader& player = MarkedLeader({0, 0, 0});
    // This leader stands 6 units from the player's, the next one 20 units away (12 across and 16
    // up), so only the first badge comes close to the player's.
    MinionLeader& below = MarkedLeader({0, -6, 0});
    MinionLeader& aside = MarkedLeader({12, 16, 0});
    Minions().EnableOffscreenIndicator(true);
    Frames(2);
    for (const MinionLeader* leader : {&player, &below, &aside})
        ASSERT_TRUE(Marker(*leader).references.InsideScreenObject->activeInHierarchy());
    // A badge without a CanvasGroup has nothing to fade it and counts as fully opaque.
    const auto alpha = [](const MinionLeader& leader) {
        const CanvasGroup* group = Marker(leader).references.InsideScreenObject->GetComponent<CanvasGroup>();
        return group ? group->alpha : 1;
    };
    EXPECT_LT(alpha(below), 0.5f);
    EXPECT_EQ(alpha(aside), 1);
    EXPECT_EQ(alpha(player), 1);
    // Walked away, it shows whole again.
    below.transform().SetPosition({-12, 16, -0.5f});
    Frames(2);
    EXPECT_EQ(alpha(below), 1);
}

TEST_P(HudLayoutTest, TheSkinBannerHasAPlaceOfItsOwnAndShowsOverTheGameOverScreens) {
    Skin skin;
    skin.Id = "CAT";
    Ui().ShowSkinUnlock(skin);
    Seconds(0.3f);
    const RectTransform& banner = *Refs().SkinPopUp;
    // The banner must have reached full size first: a rectangle measured while it still grows
    // would be smaller and could pass the checks below too easily.
    ASSERT_FLOAT_EQ(banner.transform().localScale().x, 1);
    const Rect shown = banner.screenRect();
    EXPECT_GE(shown.xMin(), 0);
    EXPECT_LE(shown.xMax(), static_cast<float>(Screen::width));
    EXPECT_LE(shown.yMax(), static_cast<float>(Screen::height));
    for (const auto& [name, panel] : Panels())
        EXPECT_FALSE(Overlap(shown, panel)) << name;
    // Drawn after the panels, so over their veil and the offer to keep the match.
    const Transform& banners = Refs().SkinPopUpCanvas->transform();
    // Sibling indices give the drawing order among children of one parent, so the comparison
    // relies on the banner's canvas and the panels sharing theirs.
    for (const GameObject* panel : {Refs().gameOver.GameOver.get(), Refs().gameOverGetReward.GameOver.get()})
        EXPECT_GT(banners.GetSiblingIndex(), panel->transform().GetSiblingIndex()) << panel->name();
}

// The title ribbon sweeps in, holds and leaves in 1.5 s: the reward and the offer come after it.
TEST_P(HudLayoutTest, TheTitleRibbonsSweepClearOfTheRewardAndTheOffer) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "time's up");
        // Each ending starts from a freshly loaded scene, so no panel is left open from the one
        // before. The HUD has to be shown again, because set-up did that for the earlier scene.
        engine.LoadSceneNow(0);
        Frames(30);
        Refs().Canvas->gameObject().SetActive(true);
        const std::vector<MinionLeader*> leaders = Teams({0, 4, 2});
        // Two ways into the same panels: a leader's death at the hands of another team, or the
        // game over called directly.
        if (killed)
            leaders[0]->Dead(TeamId{2});
        else
            Ui().GameOver(false);
        const UIManager::GameOverPanels& panels = Refs().gameOver;
        // Looks at single frames, since a clash may last no longer than one. At 30 frames a
        // second, 44 of them are 1.47 s, just short of the whole sweep.
        for (int frame = 0; frame < 44; ++frame) {
            Frames(1);
            if (!panels.GameOverTransition->activeSelf())
                break;
            const Rect ribbon = Of(panels.GameOverTransitionRect->gameObject());
            // A hidden box cannot clash with the ribbon, so the rectangles are compared only while
            // the box is active.
            for (const GameObject* box : {panels.RewardBox.get(), panels.GameOverRewardSlot.get()})
                EXPECT_FALSE(box->activeInHierarchy() && Overlap(ribbon, Of(*box)))
                    << box->name() << " " << frame;
        }
        // Takes the time well past the sweep, so the ribbon must be gone and the offer showing.
        Seconds(0.5f);
        EXPECT_FALSE(panels.GameOverTransition->activeSelf());
        EXPECT_TRUE(panels.GameOverRewardSlot->activeSelf());
        // Killed, the pop-up tells the reward: the box would say it twice.
        EXPECT_EQ(panels.RewardBox->activeSelf(), !killed);
    }
}

// The testers' read-outs stay for the match: clear of the board, the clock and the counter.
TEST_P(HudLayoutTest, TheTestersReadOutsKeepClearOfTheHud) {
    // Built directly rather than through the testers' menu, so the read-outs exist without opening
    // it.
    const GameObject& diagnostics = DebugMenuBuilder::BuildDiagnostics();
    for (const char* readout : {"FPSDisplay", "TapPerSecDisplay"}) {
        const Rect shown = UiTreeBuilder::Get<RectTransform>(diagnostics.transform(), readout).screenRect();
        for (const auto& [name, panel] : Panels())
            EXPECT_FALSE(Overlap(shown, panel)) << readout << " and " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{960, 540}, ScreenCase{1280, 720}),
                         [](const auto& info) {
                             // The size becomes the suffix of the test's name, as in 1280x720, so
                             // a failure tells which window it came from.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
} // namespace
