/*
 * Checks the display shown during a match: ranking rows, crown, clock, kill notice, time warning,
 * floating texts, tutorial hint and skin banner. A test sets up crowds in a built scene, calls the
 * manager and reads the widgets through its references. Ranking and crown both come out of
 * UpdatePoints, which works from the crowds at the time of the call, so it has to be called again
 * after a crowd changes. Animated parts need Seconds to pass before their end state can be read.
 * Derived fixtures add a text pool, run a table of crown cases or change the screen width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Tuning.h"
#include "game/spawn/PoolManager.h"
#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/InGameFeedback.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SpriteLibrary.h"
#include "tests/ui/FitCheck.h"
#include "tests/ui_game/UIManagerTestScene.h"

namespace {

using UIManagerTest = UIManagerTestScene;

UIRealTimeRankingElement& Row(size_t i) {
    return *UIManager::Get().references.rankingElements.at(i);
}

// Reads the row object's own active flag, which is what the ranking switches to show or hide a
// row.
bool Shown(const UIRealTimeRankingElement& row) {
    return row.gameObject().activeSelf();
}

// This is the state straight after the scene is built, with no leader registered and no call to
// UpdatePoints.
TEST_F(UIManagerTest, HudHasFiveRankingRowsAndAHiddenPinnedRow) {
    EXPECT_EQ(Refs().rankingElements.size(), 5u);
    EXPECT_FALSE(Shown(*Refs().localPlayerRanking));
    EXPECT_TRUE(Refs().Game->activeSelf());
    EXPECT_FALSE(Refs().gameOver.GameOver->activeSelf());
    EXPECT_FALSE(Refs().SkinPopUpCanvas->enabled());
    EXPECT_EQ(Refs().KillText->text(), "Kills : 0");
}

// A leader counts itself, so an empty crowd shows as x1. By the sort alone the player, with the
// lowest id, would come last among equals; when all crowds are empty it is put first instead.
TEST_F(UIManagerTest, WithEveryCrowdEmptyThePlayerHeadsTheRanking) {
    Teams({0, 0, 0, 0});
    Ui().UpdatePoints();
    EXPECT_EQ(Row(0).scoreText->text(), "x1  Team1");
    EXPECT_EQ(Row(0).positionText->text(), "#1");
    // The others keep the sort's order: equal crowds, higher ids first.
    EXPECT_EQ(Row(1).scoreText->text(), "x1  Team4");
    EXPECT_EQ(Row(2).scoreText->text(), "x1  Team3");
    EXPECT_EQ(Row(3).scoreText->text(), "x1  Team2");
    EXPECT_FALSE(Shown(Row(4)));
    EXPECT_FALSE(Shown(*Refs().localPlayerRanking));
}

// Four crowds of 4 tie and are listed from the highest id down, then comes Team6 with 2 followers.
// The player's single follower makes it sixth, outside the five rows, so the extra row shows it
// with its real place.
TEST_F(UIManagerTest, PinnedRowShowsASixthPlayerAndHidesAtFifth) {
    const std::vector<MinionLeader*> leaders = Teams({1, 4, 4, 4, 4, 2, 0});
    Ui().UpdatePoints();
    const char* top[] = {"x5  Team5", "x5  Team4", "x5  Team3", "x5  Team2", "x3  Team6"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(Row(i)));
        EXPECT_EQ(Row(i).scoreText->text(), top[i]);
        EXPECT_EQ(Row(i).positionText->text(), "#" + std::to_string(i + 1));
        EXPECT_EQ(Row(i).backgroundImage->color(), (Color{0, 0, 0, 150.0f / 255}));
    }
    // A bot's row has its text in the team colour over a dark background. The player's row turns
    // this round, with white text on the team colour.
    EXPECT_EQ(Row(4).scoreText->color(), TeamColor(6));
    const UIRealTimeRankingElement& pinned = *Refs().localPlayerRanking;
    ASSERT_TRUE(Shown(pinned));
    EXPECT_EQ(pinned.positionText->text(), "#6");
    EXPECT_EQ(pinned.scoreText->text(), "x2  Team1");
    EXPECT_EQ(pinned.backgroundImage->color(), TeamColor(1));
    for (const Color& ink : {pinned.scoreText->color(), pinned.icon->color(), pinned.positionText->color()})
        EXPECT_EQ(ink, Color::white());

    // The player rises from x2 to x4 and passes Team6 at x3. It now has an ordinary row, so the
    // pinned one must go or the player would be listed twice.
    Crowd(*leaders[0], 2); // 3 followers: past the crowd of 2
    Ui().UpdatePoints();
    EXPECT_FALSE(Shown(pinned));
    EXPECT_EQ(Row(4).scoreText->text(), "x4  Team1");
    EXPECT_EQ(Row(4).positionText->text(), "#5");
    EXPECT_EQ(Row(4).backgroundImage->color(), TeamColor(1));
}

// The longest name with the largest crowd stays on its ranking row's one line.
TEST_F(UIManagerTest, ASixteenCharacterNameFitsItsRankingRow) {
    // The list is copied so that adding the pinned row leaves the manager's own list at five.
    auto rows = Refs().rankingElements;
    rows.push_back(Refs().localPlayerRanking);
    for (const auto& row : rows)
        for (const char* name :
             {"Maximilian Smith", "WWWWWWWWWWWWWWWW", "玩家玩家玩家玩家玩家玩家玩家玩家"}) {
            SCOPED_TRACE(name);
            // The text has the form UpdatePoints writes, a count, two spaces and the name, so the
            // width measured is that of a real row. The row of W's stands for wide Latin letters
            // and the last name for full-width characters.
            row->scoreText->SetText(std::string("x1500  ") + name);
            ExpectFitsOnOneLine(*row->scoreText, *row->GetComponent<RectTransform>());
        }
}

// Calls the row's own method without the ranking around it. UpdatePoints goes on to give the
// player's row its team colour, so this white is not what a match shows after an update.
TEST_F(UIManagerTest, HighlightedRowIsWhiteOverBlack) {
    UIRealTimeRankingElement& row = Row(0);
    row.SetLocalPlayer(true);
    EXPECT_EQ(row.backgroundImage->color(), (Color{1, 1, 1, 200.0f / 255}));
    row.SetLocalPlayer(false);
    EXPECT_EQ(row.backgroundImage->color(), (Color{0, 0, 0, 150.0f / 255}));
}

// Rows without a leader to show are hidden: with three leaders, indexes 3 and 4 go.
TEST_F(UIManagerTest, ThreeLeadersHideTheLastTwoRows) {
    Teams({2, 7, 0});
    Ui().UpdatePoints();
    EXPECT_TRUE(Shown(Row(2)));
    EXPECT_FALSE(Shown(Row(3)));
    EXPECT_FALSE(Shown(Row(4)));
    // Seven followers and the leader: eight.
    EXPECT_EQ(Row(0).scoreText->text(), "x8  Team2");
    EXPECT_EQ(Row(0).positionText->text(), "#1");
}

// With no leader at all, UpdatePoints changes nothing: the rows stay visible, where three leaders
// would have hidden two of them.
TEST_F(UIManagerTest, EmptyLeaderListLeavesTheRowsAlone) {
    Ui().UpdatePoints();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(Shown(Row(i))) << i;
    EXPECT_EQ(Crowned(), 0);
}

// One crown decision. The sizes are follower counts in team order, so the first belongs to team 1,
// the player. The text in what is also used as the name of the test, so it must be unique and made
// of letters, digits or underscores.
struct CrownCase {
    const char* what;
    std::vector<int> sizes;
    int crownedBefore; // 0: nobody
    bool forceOnPlayer;
    bool disabled;
    int crownedAfter;
};

// TEST_P needs a fixture that is a test and also supplies the parameter; the scene gives the first
// and the interface the second.
class UIManagerCrownTest : public UIManagerTestScene, public ::testing::WithParamInterface<CrownCase> {};

TEST_P(UIManagerCrownTest, DecidesWhoWearsTheCrown) {
    const CrownCase& c = GetParam();
    Teams(c.sizes);
    // The crown is handed out before UpdatePoints runs, so the case shows whether that call moves
    // it or leaves it where it was.
    if (c.crownedBefore)
        Minions().SetCrown(Minions().GetLeader(TeamId{c.crownedBefore}));
    Tuning::Get().Set("ForceCrownOnPlayer", c.forceOnPlayer);
    Tuning::Get().Set("CrownDisabled", c.disabled);
    Ui().UpdatePoints();
    EXPECT_EQ(Crowned(), c.crownedAfter) << c.what;
}

// The crown moves to a crowd that is strictly the largest and has more than one follower.
// Otherwise it stays put: with 4, 4 and 2 it remains on team 3, although that crowd is the
// smallest. Forcing gives it to the player even with no follower, taking it from team 2, and
// disabling keeps it from a clear leader with 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIManagerCrownTest,
    ::testing::Values(CrownCase{"StrictlyLargest", {2, 5, 3}, 0, false, false, 2},
                      CrownCase{"LoneLeader", {2}, 0, false, false, 1},
                      CrownCase{"TieKeepsTheCrown", {4, 4, 2}, 3, false, false, 3},
                      CrownCase{"TieCrownsNobodyNew", {4, 4, 2}, 0, false, false, 0},
                      CrownCase{"OneFollowerNeverTakesIt", {1, 0, 0}, 0, false, false, 0},
                      CrownCase{"OneFollowerLeavesItInPlace", {0, 1, 0}, 3, false, false, 3},
                      CrownCase{"ForcedOnThePlayer", {0, 6, 2}, 2, true, false, 1},
                      CrownCase{"Disabled", {0, 6, 2}, 0, false, true, 0}),
    [](const ::testing::TestParamInfo<CrownCase>& info) { return std::string(info.param.what); });

// Whole hours are dropped from the minutes: 3725 s is 1 h 2 min 5 s and shows as 02:05.
TEST_F(UIManagerTest, ClockShowsMinutesWithinTheHourAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {65, "01:05"}, {600, "10:00"}, {3725, "02:05"}, {90, "01:30"}};
    for (const auto& c : cases) {
        Ui().SetTimer(c.seconds);
        EXPECT_EQ(Refs().TimerText->text(), c.text) << c.seconds;
    }
}

// The order 2, 4, 3 ends on neither the highest nor the lowest id, so the notice is seen to name
// the latest victim. The name is the registry's drawn one, not the "Team3" of the ranking.
TEST_F(UIManagerTest, KillsCountUpAndNameTheVictimInItsColour) {
    Teams({0, 0, 0, 0});
    for (int team : {2, 4, 3})
        Ui().ShowKill(TeamId{team});
    EXPECT_EQ(Ui().Kill(), 3);
    EXPECT_EQ(Refs().KillText->text(), "Kills : 3");
    const UIKillNotification& notice = *Refs().KillNotification;
    EXPECT_EQ(notice.references.KilledText->text(), Minions().GetNameForTeam(TeamId{3}));
    EXPECT_EQ(notice.references.KilledText->color(), TeamColor(3));
    EXPECT_TRUE(notice.references.Canvas->enabled());
}

// One pop-up has two faces, and the seconds left choose between them: 90 shows nothing, 30 shows
// "30s" on the ordinary face, and 5 swaps to the face for the last ten seconds with a clock text.
// At 0 it closes.
TEST_F(UIManagerTest, TimeLeftPopUpGoesThroughItsFaces) {
    const UITimerFeedback::EditorReferences& timer = Refs().TimerFeedback->references;
    Ui().ShowTimer(90);
    EXPECT_FALSE(timer.Canvas->enabled());
    Ui().ShowTimer(30);
    EXPECT_TRUE(timer.Canvas->enabled());
    EXPECT_TRUE(timer.ClassicObject->activeSelf());
    EXPECT_EQ(timer.ClassicTimeText->text(), "30s");
    Ui().ShowTimer(5);
    EXPECT_TRUE(timer.LastTenObject->activeSelf());
    EXPECT_FALSE(timer.ClassicObject->activeSelf());
    EXPECT_EQ(timer.LastTenTimeText->text(), "00:05");
    Ui().ShowTimer(3);
    EXPECT_EQ(timer.LastTenTimeText->text(), "00:03");
    Ui().ShowTimer(0);
    // The pop-up is checked a moment after the call, which gives it time to close.
    Seconds(0.3f);
    EXPECT_FALSE(timer.Canvas->enabled());
}

// Adds a pool of floating texts to the scene. The plain fixture has none, which the test without a
// pool relies on.
class UIManagerFeedbackTest : public UIManagerTestScene {
protected:
    void SetUp() override {
        UIManagerTestScene::SetUp();
        // Made after the base SetUp, which loads the scene these objects belong to. The frame at
        // the end lets the new components start before a test uses them.
        GameObject* holder = GameObject::Create("PoolManager");
        pool = ObjectPool::AddNewPool(*holder, HudWidgetBuilder::FloatingTextPrefab());
        holder->AddComponent<PoolManager>()->references.FeedbackPool = pool;
        Frames(1);
    }

    // Copies stay in the pool when switched off, so its size says nothing about what is visible
    // and the active ones are counted. Empty references are skipped before they are followed.
    int ActiveTexts() const {
        int active = 0;
        for (const Ref<GameObject>& copy : pool->pool())
            active += copy && copy->activeSelf() ? 1 : 0;
        return active;
    }

    ObjectPool* pool = nullptr;
};

// Index 1 is the leader of team 2, so the expected colour is that of a bot and not the player's.
// The loop passes over idle copies and checks the one in use.
TEST_F(UIManagerFeedbackTest, TextRisesOverTheUnitInItsTeamColourWithAPulse) {
    MinionBase& unit = *Crowd(*Teams({0, 0})[1], 1).front();
    Ui().FeedbackMinionEnrolled(unit, "+1", 30);
    ASSERT_EQ(ActiveTexts(), 1);
    EXPECT_EQ(pulses, 1);
    for (const Ref<GameObject>& copy : pool->pool()) {
        if (!copy->activeSelf())
            continue;
        const WorldText& text = *copy->GetComponent<InGameFeedback>()->references.Text;
        EXPECT_EQ(text.text, "+1");
        EXPECT_EQ(text.color, TeamColor(2));
        EXPECT_FLOAT_EQ(text.transform().position().z, unit.transform().position().z - 2);
    }
}

// Switching the texts off must not switch off the vibration with them: five calls leave no active
// text but give five pulses.
TEST_F(UIManagerFeedbackTest, SwitchedOffLeavesNoActiveTextButStillPulses) {
    MinionBase& unit = *Crowd(*Teams({0})[0], 1).front();
    Tuning::Get().Set("EnableFeedbacks", false);
    for (int i = 0; i < 5; ++i) {
        Ui().FeedbackMinionEnrolled(unit, "+1", 20, Color::white());
        Seconds(0.6f);
    }
    EXPECT_EQ(ActiveTexts(), 0);
    EXPECT_EQ(pulses, 5);
}

TEST_F(UIManagerTest, WithoutAPoolTheHapticPulseIsStillAskedFor) {
    MinionBase& unit = *Crowd(*Teams({0})[0], 1).front();
    Ui().FeedbackMinionEnrolled(unit, "+1", 20);
    EXPECT_EQ(pulses, 1);
}

// Ending the loading screen is what brings the hint up; HideTuto takes it away again.
TEST_F(UIManagerTest, TutorialHintFollowsTheLoadingScreenUntilHidden) {
    Ui().LoadingScreen(true);
    EXPECT_FALSE(Refs().Tuto->activeSelf());
    Ui().LoadingScreen(false);
    EXPECT_TRUE(Refs().Tuto->activeSelf());
    Ui().HideTuto();
    EXPECT_FALSE(Refs().Tuto->activeSelf());
}

// The second unlock comes while the first banner is playing, so it has to wait its turn and must
// not replace the first or be lost.
TEST_F(UIManagerTest, TwoSkinsUnlockedPlayTwoFullBannersInTurn) {
    Skin first, second;
    first.Id = "CAT";
    second.Id = "KING";
    // Names too long to live inside the string, so that reading a freed one shows.
    first.Icon = "icons/skins/the-first-unlocked-skin.png";
    second.Icon = "icons/skins/the-second-unlocked-skin.png";
    // Each icon gets its own one-pixel sprite, so comparing sprites tells which of the two banners
    // is up.
    const auto firstIcon = SpriteLibrary::Add(first.Icon, 1, 1, {255, 0, 0, 255});
    const auto secondIcon = SpriteLibrary::Add(second.Icon, 1, 1, {0, 0, 255, 255});
    const Transform& banner = Refs().SkinPopUp->transform();
    Ui().ShowSkinUnlock(first);
    Ui().ShowSkinUnlock(second);
    EXPECT_TRUE(Refs().SkinPopUpCanvas->enabled());
    EXPECT_EQ(Refs().SkinImage->sprite(), firstIcon);
    EXPECT_EQ(Refs().SkinName->text(), "Cat");
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(banner.localScale().x, 1);
    Seconds(1.2f); // the first is gone at 1.4 s and the second starts
    // Now 1.8 s after the calls, so the second banner has run for 0.4 s and is at full size, as
    // the first was at 0.3 s.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(banner.localScale().x, 1);
    EXPECT_EQ(Refs().SkinImage->sprite(), secondIcon);
    EXPECT_EQ(Refs().SkinName->text(), "King");
    EXPECT_TRUE(Refs().SkinPopUpCanvas->enabled());
    // At 3.1 s both banners of 1.4 s are over, since the second ends at 2.8 s. Only then is the
    // canvas switched off.
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(banner.localScale().x, 0);
    EXPECT_FALSE(Refs().SkinPopUpCanvas->enabled());
}

class UIManagerTallScreenTest : public UIManagerTestScene {
protected:
    // Set in the constructor, because SetUp passes the width to the screen before it loads the
    // scene. With the height still 2208, a width of 1000 makes the screen narrower for its height
    // than the usual 1242.
    UIManagerTallScreenTest() { screenWidth = 1000; }
};

// The negative offset pulls the top edge of the display 80 units down from the top of its parent.
// A match value of 0 makes the canvas scale by width alone.
TEST_F(UIManagerTallScreenTest, HudKeepsClearOfTheTopAndFollowsTheWidth) {
    EXPECT_FLOAT_EQ(Refs().Game->GetComponent<RectTransform>()->offsetMax().y, -80);
    EXPECT_FLOAT_EQ(Refs().Canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0);
}

} // namespace
