/*
 * Checks the markers that point at team leaders, and the short-lived arrows that warn of danger.
 * Markers are made through the UI manager of the shared test scene, then fed counts, names and
 * colours directly, or by real leaders over engine frames. Each marker has an inside face for a
 * leader in view and an outside face for the screen's edge, and most tests compare the two.
 * Resolution, language and tuning are global, and the tests change them before or after making a
 * marker to see when each takes effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/Tuning.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIDangerArrow.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/ui/Sprite.h"
#include "tests/ui_game/UIManagerTestScene.h"

namespace {

class UIArrowheadTest : public UIManagerTestScene {
protected:
    static UIArrowhead& Marker(int team) {
        UIArrowhead* marker = Ui().AddArrowhead(TeamId{team});
        EXPECT_NE(marker, nullptr);
        return *marker;
    }
    static float Width(const Ref<Image>& image) {
        return image->GetComponent<RectTransform>()->sizeDelta().x;
    }
    static float Scale(const Ref<GameObject>& face) { return face->transform().localScale().x; }
};

TEST_F(UIArrowheadTest, CountsTheLeaderInAFrameAsWideAsItsDigits) {
    struct Case {
        // Followers leave out the leader, who is added for display. The frame therefore changes at
        // 9, 99 and 999 followers, when the number shown becomes 10, 100 and 1000; the cases sit
        // on both sides of the first and last of these steps.
        int followers;
        const char* shown;
        float width;
    };
    const Case cases[] = {{0, "1", 113.85f},     {8, "9", 113.85f},     {9, "10", 144.9f},
                          {99, "100", 182.85f},  {998, "999", 182.85f}, {999, "1000", 220.8f},
                          {4000, "4001", 220.8f}};
    UIArrowhead& marker = Marker(1);
    const UIArrowhead::EditorReferences& r = marker.references;
    // Read before any count is set, so that a later change of sprite or width cannot hide a change
    // of height.
    const float height = r.InsideCountBackground->GetComponent<RectTransform>()->sizeDelta().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        marker.SetMinionCount(c.followers);
        EXPECT_EQ(r.InsideMinionCount->text(), c.shown);
        EXPECT_EQ(r.OutsideMinionCount->text(), c.shown);
        const std::string digits = c.shown;
        const auto& expected = digits.size() == 1   ? r.SingleDigitSprite
                               : digits.size() == 2 ? r.DoubleDigitSprite
                               : digits.size() == 3 ? r.TripleDigitSprite
                                                    : r.QuadrupleDigitSprite;
        EXPECT_EQ(r.InsideCountBackground->sprite(), expected);
        EXPECT_EQ(r.OutsideCountBackground->sprite(), expected);
        EXPECT_FLOAT_EQ(Width(r.InsideCountBackground), c.width);
        EXPECT_FLOAT_EQ(Width(r.OutsideCountBackground), c.width);
        // Heights are the layout's own.
        EXPECT_FLOAT_EQ(r.InsideCountBackground->GetComponent<RectTransform>()->sizeDelta().y, height);
    }
}

TEST_F(UIArrowheadTest, GrowsWithTheCrowdToFullSizeAtAThousandScaledToTheScreenHeight) {
    Screen::SetResolution(1080, 1920);
    UIArrowhead& marker = Marker(1);
    EXPECT_FLOAT_EQ(marker.InitScale(), 1);
    const UIArrowhead::EditorReferences& r = marker.references;
    // The expected scale is half, plus half the share of a thousand reached with the leader
    // counted: 0.5 + 0.5 * 1 / 1000 = 0.5005 for a leader alone and 0.5 + 0.5 * 500 / 1000 = 0.75
    // for 499 followers. From 999 followers on it stays at 1.
    const struct {
        int followers;
        float scale;
    } cases[] = {{0, 0.5005f}, {499, 0.75f}, {999, 1}, {5000, 1}};
    for (const auto& c : cases) {
        marker.SetMinionCount(c.followers);
        EXPECT_FLOAT_EQ(Scale(r.InsideScreenObject), c.scale) << c.followers;
        EXPECT_FLOAT_EQ(Scale(r.OutsideScreenObject), c.scale) << c.followers;
    }
    // On the reference phone's 2208 pixels the marker is 1.15 times larger; a window on its
    // side keeps the size of its long side.
    Screen::SetResolution(1242, 2208);
    // A new marker is made for each resolution. Here the base scale is 2208 / 1920 = 1.15,
    // multiplied by 0.5005 for a leader alone.
    UIArrowhead& tall = Marker(2);
    tall.SetMinionCount(0);
    EXPECT_FLOAT_EQ(Scale(tall.references.InsideScreenObject), 1.15f * 0.5005f);
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(Marker(3).InitScale(), 1);
}

TEST_F(UIArrowheadTest, AMarkerMadeUnderAHiddenCanvasScalesItselfOnceTheCanvasShows) {
    GameObject& canvas = Refs().CanvasOffscreenIndicator->gameObject();
    canvas.SetActive(false);
    UIArrowhead& marker = Marker(1);
    marker.SetMinionCount(0);
    canvas.SetActive(true);
    // The same count as was given while hidden, so an unchanged number must not leave the marker
    // at a wrong scale.
    marker.SetMinionCount(0);
    EXPECT_FLOAT_EQ(Scale(marker.references.OutsideScreenObject), 1.15f * 0.5005f);
}

TEST_F(UIArrowheadTest, NamesInTeamColourLargerInChineseAndHiddenWithThePseudos) {
    UIArrowhead& marker = Marker(1);
    const UIArrowhead::EditorReferences& r = marker.references;
    // The size set by the layout, kept to show that a Latin name leaves it alone.
    const int latinSize = r.InsideNameText->fontSize();
    marker.SetPlayerName("Ada");
    EXPECT_EQ(r.InsideNameText->text(), "Ada");
    EXPECT_EQ(r.InsideNameText->fontSize(), latinSize);

    // The language changes after the marker was made, so the font size has to be chosen when the
    // name is set.
    LocalizationManager::SetLanguage("Chinese");
    marker.SetPlayerName("甲");
    EXPECT_EQ(r.InsideNameText->text(), "甲");
    EXPECT_EQ(r.InsideNameText->fontSize(), 90);

    UIArrowhead& hidden = Marker(2);
    // Set after both markers exist. The second obeys it when its name and rank are set; the first
    // gets no further call and keeps its rank picture, as the last check shows.
    Tuning::Get().Set("HidePseudos", true);
    hidden.SetPlayerName("乙");
    hidden.SetRankImage(3);
    EXPECT_EQ(hidden.references.InsideNameText->text(), "");
    EXPECT_FALSE(hidden.references.RankImage->enabled());
    EXPECT_TRUE(r.RankImage->enabled());
}

TEST_F(UIArrowheadTest, HideCounterTakesTheCountFrameAndPointerOffTheBadgeOnly) {
    const Color team{0.9f, 0.2f, 0.3f, 1};
    UIArrowhead& shown = Marker(1);
    shown.SetColor(team);
    // Set between the two markers: the one made earlier keeps its counter, the one made now loses
    // it.
    Tuning::Get().Set("HideCounter", true);
    UIArrowhead& hidden = Marker(2);
    hidden.SetColor(team);
    hidden.SetMinionCount(41);

    const UIArrowhead::EditorReferences& s = shown.references;
    // An initializer list needs a single element type, so texts and images are cast to their
    // common base.
    for (const Graphic* g : {static_cast<const Graphic*>(s.InsideArrowImage.get()),
                             static_cast<const Graphic*>(s.InsideNameText.get()),
                             static_cast<const Graphic*>(s.InsideCountBackground.get()),
                             static_cast<const Graphic*>(s.OutsideArrowImage.get()),
                             static_cast<const Graphic*>(s.OutsideCountBackground.get())}) {
        EXPECT_EQ(g->color(), team);
        EXPECT_TRUE(g->enabled());
    }
    const UIArrowhead::EditorReferences& h = hidden.references;
    EXPECT_FALSE(h.InsideArrowImage->enabled());
    EXPECT_FALSE(h.InsideCountBackground->enabled());
    EXPECT_FALSE(h.InsideMinionCount->enabled());
    EXPECT_TRUE(h.InsideNameText->enabled());
    EXPECT_TRUE(h.OutsideMinionCount->enabled());
    EXPECT_TRUE(h.OutsideCountBackground->enabled());
    // 41 followers and the leader: the outside face goes on counting while the inside one hides
    // its number.
    EXPECT_EQ(h.OutsideMinionCount->text(), "42");
}

TEST_F(UIArrowheadTest, EachTeamGetsOneMarkerDrawnBeneathTheEarlierOnes) {
    UIArrowhead& first = Marker(1);
    UIArrowhead& second = Marker(2);
    const Transform& canvas = *first.transform().parent();
    // A new marker becomes the first child, and earlier children are drawn first, so the newest
    // lies beneath the others.
    EXPECT_EQ(canvas.GetChild(0), &second.transform());
    EXPECT_EQ(canvas.GetChild(1), &first.transform());
    EXPECT_EQ(Ui().AddArrowhead(TeamId::Player), nullptr);
    // The refused request must not leave a stray child behind.
    EXPECT_EQ(canvas.childCount(), 2);

    Ui().SetArrow(TeamId{2}, false);
    EXPECT_FALSE(second.gameObject().activeSelf());
    Ui().SetArrow(TeamId{2}, true);
    EXPECT_TRUE(second.gameObject().activeSelf());
    Ui().SetArrow(TeamId{7}, false); // no such marker: nothing happens
}

TEST_F(UIArrowheadTest, ALeaderKeepsItsCountEveryFrameHandsItsFacesOverAndHidesItsMarkerWhenKilled) {
    const std::vector<MinionLeader*> leaders = Teams({8, 0});
    // Joins each leader to its marker by hand; from here on the leader feeds the marker itself,
    // and the test sets no count or name.
    for (MinionLeader* leader : leaders) {
        leader->Arrowhead = Ui().AddArrowhead(leader->GetTeamID());
        leader->SetArrowColor();
    }
    Frames(1);
    auto& player = dynamic_cast<UIArrowhead&>(*leaders[0]->Arrowhead);
    EXPECT_EQ(player.references.InsideMinionCount->text(), "9");
    EXPECT_EQ(player.references.InsideNameText->text(), "Team1");
    EXPECT_EQ(player.references.InsideArrowImage->color(), TeamColor(1));
    // One more follower makes nine, so the next frame must show 10 without any call to the marker.
    Crowd(*leaders[0], 1);
    Frames(1);
    EXPECT_EQ(player.references.InsideMinionCount->text(), "10");

    // The camera looks along +z from the origin: the leaders stand behind it, so their
    // markers show at the screen's edge.
    const OffScreenIndicator& indicator = *leaders[1]->GetComponent<OffScreenIndicator>();
    EXPECT_FALSE(indicator.IsOnScreen());
    const auto& edge = dynamic_cast<const UIArrowhead&>(*leaders[1]->Arrowhead);
    EXPECT_TRUE(edge.references.OutsideScreenObject->activeSelf());
    EXPECT_FALSE(edge.references.InsideScreenObject->activeSelf());

    // Hides the marker of the killed leader alone; the other team's stays.
    leaders[1]->Dead(TeamId::Player);
    EXPECT_FALSE(leaders[1]->Arrowhead->gameObject().activeSelf());
    EXPECT_TRUE(player.gameObject().activeSelf());
}

TEST_F(UIArrowheadTest, AWarningFarBelowThePlayerRunsAlongTheBottomMirroredAndVanishes) {
    Transform& camera = Camera::main()->transform();
    camera.SetPosition({0, 0, -30});
    const std::vector<MinionLeader*> leaders = Teams({0});
    Minions().Player = &leaders[0]->gameObject();
    Transform& hud = Refs().Canvas->transform();
    // The canvas already has children of its own, so arrows are counted as a difference from this
    // number.
    const int before = hud.childCount();

    // Straight below the camera, 100 units south: seen mirrored, pointing along the bottom edge.
    Ui().PopDangerArrow({0, -100, 0});
    ASSERT_EQ(hud.childCount(), before + 1);
    // The arrow is put in as the first child, beneath the rest of the canvas.
    const UIDangerArrow* arrow = hud.GetChild(0)->gameObject().GetComponent<UIDangerArrow>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->references.RectRoot->transform().localEulerAngles().z, 270, 0.01f);
    // The root is turned by 270 degrees, but the circle's rotation in the world is 0: it has to be
    // turned back to stay upright.
    EXPECT_NEAR(arrow->references.Circle->transform().eulerAngles().z, 0, 0.01f);
    // The two waits bracket the arrow's life: still there after 0.45 seconds, gone by 0.55.
    Seconds(0.45f);
    EXPECT_EQ(hud.childCount(), before + 1);
    Seconds(0.1f);
    EXPECT_EQ(hud.childCount(), before);

    // Right under the camera: well inside the view, no warning at all.
    Ui().PopDangerArrow({0, 0, 0});
    Frames(1);
    EXPECT_EQ(hud.childCount(), before);
}

// Angles are measured from straight up and stay positive: left is a quarter turn, 90, and right
// comes out as 270, not -90.
TEST(UIDangerArrowTest, AngleIsZeroUpwardGrowingCounterClockwise) {
    EXPECT_FLOAT_EQ(UIDangerArrow::Angle(0, 1), 0);
    EXPECT_FLOAT_EQ(UIDangerArrow::Angle(-1, 0), 90);
    EXPECT_FLOAT_EQ(UIDangerArrow::Angle(0, -1), 180);
    EXPECT_FLOAT_EQ(UIDangerArrow::Angle(1, 0), 270);
}

} // namespace
