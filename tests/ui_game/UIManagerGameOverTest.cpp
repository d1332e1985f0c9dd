/*
 * Plays matches to their end in a built scene and checks what the game-over screens show: place,
 * reward, table of crowds, title, offers and buttons. A test places leaders with Teams, ends the
 * match by killing the player's leader or by calling GameOver, then runs the clock with Seconds to
 * the moment it wants to look at. A killed player and one who runs out of time get different
 * pop-ups, texts and button rules. A second fixture switches on another variant of the screen
 * before the scene is built, and its panels are read through the same references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Tuning.h"
#include "game/flow/MatchState.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui_game/UIManagerTestScene.h"

namespace {

using UIManagerGameOverTest = UIManagerTestScene;
using Panels = UIManager::GameOverPanels;

// Looks the panels up through the manager on each call, so a test that reloads the scene reads the
// new manager's panels and not those of the scene before.
const Panels& Shown() {
    return UIManager::Get().references.gameOver;
}

// Rows count from 0 at the top. Because of at(), asking for a row that was not built throws
// instead of reading past the end of the list.
const UIGameOverRankingElement::EditorReferences& Row(size_t i) {
    return Shown().goRankingElements.at(i)->references;
}

bool Active(const Component& component) {
    return component.gameObject().activeSelf();
}

// The button component sits on the root object of the screen itself, so its enabled flag decides
// whether a press on the screen leads on.
bool ButtonUsable() {
    return Shown().GameOver->GetComponent<Button>()->enabled();
}

// A killed player's place is counted down from TeamCount and ignores crowd size: the first of 8 to
// die gets 8 - 1 + 1 = 8, though only one crowd here is larger.
TEST_F(UIManagerGameOverTest, KilledFirstOfEightShowsPlaceEightAndRewardOne) {
    Tuning::Get().TeamCount = 8;
    const std::vector<MinionLeader*> leaders = Teams({3, 2, 6, 0, 0, 0, 0, 0});
    leaders[0]->Dead(TeamId{3}); // the game controller ends the match and asks for the screens
    EXPECT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_TRUE(Shown().GameOver->activeSelf());
    EXPECT_FALSE(Refs().Game->activeSelf());
    // No frame has run since Dead, so the change of screens and the title happen within that call.
    // The pop-up with the place is still hidden, as it waits for the title to leave.
    EXPECT_EQ(Shown().GameOverTransitionText->text(), "SWALLOWED!");
    EXPECT_FALSE(Shown().GameOverDead->activeSelf());

    Seconds(1.55f);
    ASSERT_TRUE(Shown().GameOverDead->activeSelf());
    EXPECT_FALSE(Shown().GameOverTimer->activeSelf());
    EXPECT_EQ(Shown().DeathPositionText->text(), "8");
    EXPECT_EQ(Shown().RankText->text(), "1");
    EXPECT_EQ(Shown().Reward->text(), "1");
    // The killer is named by the registry's drawn name, not by the "Team3" that Teams gives the
    // leader. The check for an empty text is needed too, since two empty names would compare
    // equal.
    EXPECT_EQ(Shown().KillerText->text(), Minions().GetNameForTeam(TeamId{3}));
    EXPECT_FALSE(Shown().KillerText->text().empty());
    EXPECT_EQ(Shown().KillerText->color(), TeamColor(3));
    EXPECT_EQ(Shown().YouvebeenKilledText->text(), "Swallowed by");
    // No wait when killed: the button is usable as soon as the pop-up drops.
    EXPECT_TRUE(ButtonUsable());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Shown().GameOverDeathPopUp->anchoredPosition().y, 1000);
    EXPECT_NEAR(Shown().TouchToContinue->color().a, 0.59f, 0.01f);
}

TEST_F(UIManagerGameOverTest, TimeOutSecondFillsTheTableAndOpensTheButtonAtThreeSeconds) {
    Teams({3, 5, 1, 0});
    EXPECT_EQ(Ui().GameOver(false), 2);
    EXPECT_EQ(Shown().GameOverTransitionText->text(), "TIME'S UP!");
    EXPECT_FALSE(ButtonUsable());
    EXPECT_EQ(Shown().Reward->text(), "10") << "the reward beside the offer from the start";

    // Counts include the leader, so 5 followers show as x6 and an empty crowd as x1. The last
    // column is the reward for the place; the player's 10 is the figure the reward text shows as
    // well.
    const struct {
        const char* count;
        const char* name;
        const char* xp;
    } rows[] = {{"x6", "Team2", "20"}, {"x4", "Team1", "10"}, {"x2", "Team3", "5"}, {"x1", "Team4", "2"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Row(i).TextMinion->text(), rows[i].count) << i;
        EXPECT_EQ(Row(i).TextPseudo->text(), rows[i].name) << i;
        EXPECT_EQ(Row(i).TextRank->text(), rows[i].xp) << i;
        EXPECT_FALSE(Active(*Row(i).DeathImage)) << i;
    }
    // The first three places have a label object each; the fourth uses a text that carries its
    // number.
    EXPECT_TRUE(Active(*Row(0).FirstPositionText));
    EXPECT_FALSE(Active(*Row(0).SecondPositionText));
    EXPECT_TRUE(Active(*Row(1).SecondPositionText));
    EXPECT_FALSE(Active(*Row(1).FirstPositionText));
    EXPECT_TRUE(Active(*Row(2).ThirdPositionText));
    EXPECT_TRUE(Active(*Row(3).TextPosition));
    EXPECT_EQ(Row(3).TextPosition->text(), "4th");

    // The player's row: white on the team colour; the others the reverse.
    EXPECT_EQ(Row(1).Background->color(), TeamColor(1));
    // The element type is written out because pointers to different kinds of widget do not agree
    // on a common type by themselves.
    for (const Graphic* ink : std::initializer_list<const Graphic*>{
             Row(1).Icon.get(), Row(1).TextMinion.get(), Row(1).TextPseudo.get()})
        EXPECT_EQ(ink->color(), Color::white());
    EXPECT_EQ(Row(0).TextPseudo->color(), TeamColor(2));
    EXPECT_EQ(Row(0).Background->color(), Row(0).BackgroundColor);

    // Rows wait off the left edge, each place 35 further out.
    EXPECT_FLOAT_EQ(Row(1).RectRoot->anchoredPosition().x, -235);
    Seconds(1.55f);
    EXPECT_EQ(Shown().Reward->text(), "10");
    EXPECT_TRUE(Shown().GameOverTimer->activeSelf());
    Seconds(1.3f); // 2.85 s
    EXPECT_FALSE(ButtonUsable());
    // The step of 35 is kept where the rows come to rest: 900 - 35 * 1 = 865.
    EXPECT_FLOAT_EQ(Row(1).RectRoot->anchoredPosition().x, 865);
    EXPECT_FLOAT_EQ(Shown().GameOverTimerPopUp->anchoredPosition().y, 0);
    Seconds(0.2f); // 3.05 s
    EXPECT_TRUE(ButtonUsable());
}

// Crowds keep moving behind the screens: a bot leader dying there must not make the shown
// place better than the one the result was processed with.
TEST_F(UIManagerGameOverTest, ALeaderDyingBehindTheScreensChangesNeitherPlaceNorReward) {
    // The place of a dead player is worked out from TeamCount, so it has to match the four leaders
    // placed below.
    Tuning::Get().TeamCount = 4;
    const std::vector<MinionLeader*> leaders = Teams({0, 3, 0, 0});
    leaders[2]->Dead(TeamId{2});
    leaders[0]->Dead(TeamId{2}); // place 4 - 2 + 1 = 3
    EXPECT_EQ(Shown().Reward->text(), "5");
    // Worked out again after this third death, the place would be 4 - 3 + 1 = 2 and the reward 10.
    // The pop-up comes in after it, so the checks below catch a place that is read late.
    leaders[3]->Dead(TeamId{2});
    Seconds(1.55f);
    EXPECT_EQ(Shown().DeathPositionText->text(), "3");
    EXPECT_EQ(Shown().Reward->text(), "5");
}

// The waits add up from the call: at 0.3 s the title is in position, at 1.3 s it is still there,
// and by 1.5 s it is gone. Tests that want the pop-up wait 1.55 s for this reason.
TEST_F(UIManagerGameOverTest, TitleBannerSweepsInHoldsAndLeaves) {
    Teams({1, 0});
    Ui().GameOver(false);
    EXPECT_TRUE(Shown().GameOverTransition->activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(Shown().GameOverTransitionRect->anchoredPosition(), (Vector2{744, 760}));
    Seconds(1.0f);
    EXPECT_TRUE(Shown().GameOverTransition->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(Shown().GameOverTransition->activeSelf());
}

// Team 4 had by far the largest crowd, yet its death puts it below Team2, whose leader lives on
// without a follower. The player, with 2 followers, then heads the list.
TEST_F(UIManagerGameOverTest, DeadFormerLeaderIsListedAfterTheLiving) {
    const std::vector<MinionLeader*> leaders = Teams({2, 0, 1, 9});
    leaders[3]->Dead(TeamId{3});
    Frames(1);
    EXPECT_EQ(Ui().GameOver(false), 1);
    const std::vector<std::string> names{"Team1", "Team3", "Team2", "Team4"};
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Row(i).TextPseudo->text(), names[i]) << i;
    const auto& dead = Row(3);
    // A living leader without followers still counts itself and shows x1, while a dead one shows
    // x0. It also has its death image on, no place label, and a reward of 1 where a living fourth
    // gets 2.
    EXPECT_EQ(dead.TextMinion->text(), "x0");
    EXPECT_TRUE(Active(*dead.DeathImage));
    EXPECT_FALSE(Active(*dead.TextPosition));
    EXPECT_EQ(dead.TextRank->text(), "1");
    // The background of a dead row sits 111 further left than that of a living one, -450 against
    // -339, at the same height.
    EXPECT_EQ(dead.Background->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-450, -3}));
    EXPECT_EQ(dead.BackgroundShadow->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-310, -20}));
    EXPECT_EQ(Row(2).Background->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-339, -3}));
}

// With no leader registered there is no result to show: the call returns 0, a value no real place
// has, and the match display stays up.
TEST_F(UIManagerGameOverTest, NoLeaderMeansNoScreenAndPlaceZero) {
    EXPECT_EQ(Ui().GameOver(false), 0);
    EXPECT_FALSE(Shown().GameOver->activeSelf());
    EXPECT_TRUE(Refs().Game->activeSelf());
}

TEST_F(UIManagerGameOverTest, RewardedOfferIsHiddenWhenItCannotBeWatched) {
    // Either switch, or a video that is not available, is enough to hide the offer; only the first
    // case, with both switches off and a video ready, shows it.
    const struct {
        bool noRV;
        bool onlyStartBigger;
        bool available;
        bool shown;
    } cases[] = {{false, false, true, true},
                 {true, false, true, false},
                 {false, true, true, false},
                 {false, false, false, false}};
    Teams({1, 0});
    for (const auto& c : cases) {
        Tuning::Get().Set("NoRV", c.noRV);
        Tuning::Get().Set("OnlyStartBiggerRV", c.onlyStartBigger);
        PublisherSdk::SetRewardedVideoAvailable(c.available);
        // Both objects are switched on by hand because the cases share one scene: an object left
        // hidden by the case before would otherwise pass as hidden by this call.
        Shown().RVButton->SetActive(true);
        Shown().GameOverRewardSlot->SetActive(true);
        Ui().GameOver(false);
        EXPECT_EQ(Shown().RVButton->activeSelf(), c.shown);
        // The offer comes in with the pop-up, once the title ribbon has gone.
        EXPECT_FALSE(Shown().GameOverRewardSlot->activeSelf());
        Seconds(1.55f);
        EXPECT_EQ(Shown().GameOverRewardSlot->activeSelf(), c.shown);
    }
}

// In Chinese the killer's name stands inside the sentence, so the separate name text is left
// empty. The expected line comes from the localised text, with its three characters {X} replaced
// by the drawn name.
TEST_F(UIManagerGameOverTest, KilledInChineseCarriesTheKillerInsideTheLine) {
    ASSERT_TRUE(LocalizationManager::SetLanguage("Chinese"));
    const std::vector<MinionLeader*> leaders = Teams({0, 4, 0});
    leaders[0]->Dead(TeamId{2});
    Seconds(1.55f);
    EXPECT_EQ(Shown().KillerText->text(), "");
    std::string expected = LocalizationManager::Get("_KILLED_BY");
    expected.replace(expected.find("{X}"), 3, Minions().GetNameForTeam(TeamId{2}));
    EXPECT_EQ(Shown().YouvebeenKilledText->text(), expected);
}

TEST_F(UIManagerGameOverTest, QuitButtonShowsTheInterstitialThenReloads) {
    Teams({1, 0});
    Game().GameOver(false);
    // 3.1 s is past the 3 s for which the button stays shut after time has run out. Invoke then
    // raises the click directly, with no pointer involved.
    Seconds(3.1f);
    Shown().GameOver->GetComponent<Button>()->onClick.Invoke();
    EXPECT_NE(PublisherSdk::CurrentAdvert(), nullptr);
}

// A press on the offer to keep the match keeps it for the place shown, and goes no further:
// the screen stays. The offer goes and a line tells what became of the match.
void KeepsTheMatchWithoutLeavingTheScreen() {
    // Collects the place given in each call to the hook, so the comparison with {2} checks both
    // the place and that the hook ran once. Both callers use crowds of 5, 9 and 1, which put the
    // player second.
    std::vector<int> places;
    // The hook refers to the local vector, so it must not outlive this function; it is set to null
    // further down, before the function returns.
    UIManager::Get().KeepMatch = [&places](int place) {
        places.push_back(place);
        return std::string("recordings/a.thr");
    };
    GameManager::Get().references.GameCanvas->SetActive(true); // as a match has it
    // The press goes through the event system at the middle of the offer and not through onClick.
    // The screen behind is a button as well, and a pointer event shows which of the two receives
    // it.
    const Rect button = Shown().KeepMatch->GetComponent<RectTransform>()->screenRect();
    const Vector2 middle{button.x + button.width / 2, button.y + button.height / 2};
    EventSystem::PointerDown(middle);
    EventSystem::PointerUp(middle);
    EXPECT_EQ(places, std::vector<int>{2});
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr) << "the press went through to the screen";
    EXPECT_FALSE(Shown().KeepMatch->activeSelf());
    EXPECT_TRUE(Active(*Shown().KeptMatch));
    EXPECT_EQ(Shown().KeptMatch->text(), "Kept: recordings/a.thr");

    // With no hook set, the handler reports that there is nothing to keep. It is called directly,
    // as the first press has hidden the offer.
    UIManager::Get().KeepMatch = nullptr;
    UIManager::Get().CALLBACK_BUTTON_KEEP_MATCH();
    EXPECT_EQ(Shown().KeptMatch->text(), "Nothing recorded to keep");
}

TEST_F(UIManagerGameOverTest, TheMatchIsKeptFromTheScreen) {
    Teams({5, 9, 1});
    Game().GameOver(false);
    Seconds(3.1f);
    KeepsTheMatchWithoutLeavingTheScreen();
}

// Positions passed to Set start at 0, so 3 is labelled 4th and 10 is labelled 11th. Positions 0 to
// 2 each light their own label and leave the numbered text off.
TEST_F(UIManagerGameOverTest, RowPlaceLabels) {
    Teams({0});
    UIGameOverRankingElement& row = *Shown().goRankingElements.at(0);
    const auto& r = row.references;
    for (const int position : {0, 1, 2}) {
        row.Set(3, "A", Color::white(), false, position, false);
        EXPECT_EQ(Active(*r.FirstPositionText), position == 0);
        EXPECT_EQ(Active(*r.SecondPositionText), position == 1);
        EXPECT_EQ(Active(*r.ThirdPositionText), position == 2);
        EXPECT_FALSE(Active(*r.TextPosition));
    }
    const struct {
        int position;
        const char* label;
    } later[] = {{3, "4th"}, {10, "11th"}, {20, "21th"}, {21, "22th"}};
    for (const auto& c : later) {
        row.Set(3, "A", Color::white(), false, c.position, false);
        EXPECT_EQ(r.TextPosition->text(), c.label);
        EXPECT_TRUE(Active(*r.TextPosition));
        // Set also puts the row at its waiting place off the left edge: position 10 gives -35 * 10
        // - 200 = -550.
        EXPECT_FLOAT_EQ(r.RectRoot->anchoredPosition().x, -35.0f * static_cast<float>(c.position) - 200);
    }
}

class UIManagerFullScreenTest : public UIManagerTestScene {
protected:
    // The flag is set in the constructor because SetUp, which runs after it, loads the scene, and
    // BuildDisplay reads the flag while the scene is built.
    UIManagerFullScreenTest() { endGameFS = true; }
};

TEST_F(UIManagerFullScreenTest, VariantPanelsReplaceTheNormalOnes) {
    EXPECT_EQ(Shown().GameOver->name(), "GameOverGetReward");
    EXPECT_EQ(Shown().goRankingElements.size(), 4u);
    EXPECT_FALSE(Refs().gameOverGetReward.GameOver->activeSelf());
}

// The table has four rows for nine teams. Crowds of 9, 8 and 7 take the first three, and the
// player, last without a follower, takes the fourth, which is labelled with the real place.
TEST_F(UIManagerFullScreenTest, PlayerNinthGetsTheFourthRowAfterTheTopThree) {
    Teams({0, 9, 8, 7, 6, 5, 4, 3, 2});
    EXPECT_EQ(Ui().GameOver(false), 9);
    const char* names[] = {"Team2", "Team3", "Team4", "Team1"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i).TextPseudo->text(), names[i]) << i;
    EXPECT_EQ(Row(3).TextPosition->text(), "9th");
    EXPECT_EQ(Row(3).Background->color(), TeamColor(1));
    Seconds(2.6f);
    // Where a row comes to rest depends on its index in the table and not on the place it shows:
    // index 3 gives 900 - 105 = 795, while place 9 would give 900 - 35 * 8 = 620.
    EXPECT_FLOAT_EQ(Row(3).RectRoot->anchoredPosition().x, 900 - 35 * 3);
    // The variant waits for its own buttons: the hint never shows.
    EXPECT_FLOAT_EQ(Shown().TouchToContinue->color().a, 0);
}

// A player among the top three already has a row, so the fourth is not filled, not even with the
// fourth team, and its name stays empty. It still slides in to 795.
TEST_F(UIManagerFullScreenTest, TopThreeLeavesTheFourthRowAsItWasButSlidesIt) {
    Teams({5, 9, 1, 0, 0});
    EXPECT_EQ(Ui().GameOver(false), 2);
    EXPECT_EQ(Row(3).TextPseudo->text(), "");
    Seconds(2.6f);
    EXPECT_FLOAT_EQ(Row(3).RectRoot->anchoredPosition().x, 900 - 35 * 3);
}

TEST_F(UIManagerFullScreenTest, TheMatchIsKeptFromTheScreen) {
    Teams({5, 9, 1});
    Game().GameOver(false);
    Seconds(3.1f);
    KeepsTheMatchWithoutLeavingTheScreen();
}

TEST_F(UIManagerFullScreenTest, NextButtonProcessesTheDeathAndShowsTheAdvert) {
    const std::vector<MinionLeader*> leaders = Teams({0, 4, 0});
    leaders[0]->Dead(TeamId{2});
    Seconds(1.6f);
    UiTreeBuilder::Get<Button>(Shown().GameOver->transform(), "Next").onClick.Invoke();
    EXPECT_NE(PublisherSdk::CurrentAdvert(), nullptr);
}

// Killed last of all, alive crowds gone first: first place, no follower, no kill. Whichever
// button leads on, a killed player earns neither the alone nor the first-without-kill mark.
TEST_F(UIManagerFullScreenTest, AKilledPlayerIsProcessedAsKilledWhicheverButtonLeadsOn) {
    const struct {
        const char* button;
        float after; // seconds into the screen
    } cases[] = {{"RewardSlot/RVButton", 1.6f}, {"Next", 0.5f}, {"RewardSlot/NoThanks", 1.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Stored values are cleared before the scene loads again, so that each button starts from
        // an empty record and a fresh match.
        Prefs::DeleteAll();
        engine.LoadSceneNow(0);
        Frames(30);
        const std::vector<MinionLeader*> leaders = Teams({0, 4, 0});
        leaders[2]->Dead(TeamId{2});
        leaders[1]->Dead(TeamId{3});
        leaders[0]->Dead(TeamId{2});
        // The player is the third of three to die and so comes first. This has to hold before the
        // marks are checked, as both would be absent for a lower place anyway.
        ASSERT_EQ(Game().GetDeadRanking(), 1);
        Seconds(c.after);
        UiTreeBuilder::Get<Button>(Shown().GameOver->transform(), c.button).onClick.Invoke();
        const AchievementManager& marks = AchievementManager::Get();
        EXPECT_EQ(marks.GetData(AchievementKeys::FinishGameAlone), 0);
        EXPECT_EQ(marks.GetData(AchievementKeys::FinishFirstWithoutKill), 0);
    }
}

TEST_F(UIManagerFullScreenTest, TheResultCountsOnceHoweverManyButtonsArePressed) {
    // The XP total read at the end is kept by this component, so it is added before the result is
    // processed.
    GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    Teams({0, 4});
    Minions().GetLeader(TeamId::Player)->Dead(TeamId{2});
    Seconds(1.6f);
    Button& next = UiTreeBuilder::Get<Button>(Shown().GameOver->transform(), "Next");
    next.onClick.Invoke();
    // Closing the advert between the presses lets the second one start from the screen again. A
    // result counted twice would show as twice the award for second place.
    PublisherSdk::CloseAdvert();
    next.onClick.Invoke();
    EXPECT_EQ(PlayerData::Get().XP(), RankManager::GetXpFromPosition(2)) << "second of the two teams";
}

} // namespace
