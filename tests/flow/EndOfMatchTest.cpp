/*
 * Checks what the end of a match leaves behind: experience, best score, achievements, win history,
 * event rows and the scene reload. The first group plays the assembled game scene through
 * MatchDriver, so places come from the leaders' deaths and offers from the running advert. The
 * second group builds its player data, rank table and advert pump by hand on MatchScene, for rules
 * that need no end screen. Both read much of their result back from the store, not from the
 * objects that wrote it.
 */
#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/content/AchievementKeys.h"
#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/MatchRewards.h"
#include "game/flow/MatchState.h"
#include "game/flow/PublisherSdkPump.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/ui/Haptics.h"
#include "platform/input/Handheld.h"
#include "platform/sdk/PublisherSdk.h"
#include "tests/flow/GameSceneRun.h"
#include "tests/flow/MatchScene.h"

namespace {

constexpr int kFirstPlaceXp = 20; // what a won match earns

int Counter(AchievementKeys key) {
    return Prefs::GetInt(std::string(AchievementKeyName(key)), 0);
}

// Slots count from 1 in the store and from 0 in the array.
std::array<int, PrefsKeys::HISTORY_SCORE_COUNT> History() {
    std::array<int, PrefsKeys::HISTORY_SCORE_COUNT> history{};
    for (int slot = 1; slot <= PrefsKeys::HISTORY_SCORE_COUNT; ++slot)
        history[static_cast<size_t>(slot - 1)] = Prefs::GetInt(PrefsKeys::HistoryScore(slot), 0);
    return history;
}

// ---- in the game scene: the place comes from the end screens ----

class EndOfMatchTest : public GameSceneRun {
protected:
    // Every bot dies before the clock runs out, and the player has no follower left.
    void EndFirstAndAlone() {
        Game().GameStart();
        driver.Frames(2);
        // With ten teams this is nine deaths: teams 10 to 3 fall to team 2, then team 2 to team 3.
        // The player is named as nobody's killer, which the achievement for no kills needs.
        MatchDriver::KillBots(Minions().GetNbTeam() - 1);
        // Has to come before GameOver, because the team size is fixed when the match first ends.
        // The size leaves out the leader, so 0 still means a living player.
        MatchDriver::ReleasePlayersCrowd();
        ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), 0);
        Game().GameOver(false);
    }
};

class FirstAndAloneTest : public EndOfMatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstAndAloneTest, UnlocksBothAchievementsAndRecordsAWinOnlyWithProgressiveBots) {
    const bool progressive = GetParam();
    // Alternating values make a shift show in all five slots: the new win enters at slot 1, the
    // others move down by one and the last -1 drops out.
    const std::array<int, 5> before{-1, 1, -1, 1, -1};
    for (int slot = 1; slot <= 5; ++slot)
        Prefs::SetInt(PrefsKeys::HistoryScore(slot), before[static_cast<size_t>(slot - 1)]);
    Tuning::Get().Set("ProgressiveIA", progressive);
    EndFirstAndAlone();

    EXPECT_EQ(Counter(AchievementKeys::FinishGameAlone), 1);
    EXPECT_EQ(Counter(AchievementKeys::FinishFirstWithoutKill), 1);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), kFirstPlaceXp);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_BEST_SCORE), 1) << "the leader alone counts one";
    const std::array<int, 5> shifted{1, -1, 1, -1, 1};
    EXPECT_EQ(History(), progressive ? shifted : before);
}

INSTANTIATE_TEST_SUITE_P(ProgressiveBots, FirstAndAloneTest, ::testing::Bool());

// The player's own death ends the match here, so there is no call to GameOver. Nine bots died
// first, which makes the place 10 - 9 = 1: experience and the recorded win follow the place, while
// both achievements are withheld.
TEST_F(EndOfMatchTest, AKilledPlayerGetsNeitherAchievementEvenFirstAndAlone) {
    Tuning::Get().Set("ProgressiveIA", true);
    Game().GameStart();
    driver.Frames(2);
    MatchDriver::KillBots(Minions().GetNbTeam() - 1);
    MatchDriver::ReleasePlayersCrowd();
    MatchDriver::KillPlayer();
    ASSERT_TRUE(MatchState::Get().IsGameOver());
    ASSERT_EQ(Game().GetDeadRanking(), 1);

    EXPECT_EQ(Counter(AchievementKeys::FinishGameAlone), 0);
    EXPECT_EQ(Counter(AchievementKeys::FinishFirstWithoutKill), 0);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), kFirstPlaceXp);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::HistoryScore(1)), 1) << "the last one standing still won";
}

struct KilledPlaceCase {
    int botsDeadBefore;
    int place;
    int xp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KilledPlaceCase.
void PrintTo(const KilledPlaceCase& c, std::ostream* os) {
    *os << c.botsDeadBefore << " bots dead before";
}

class KilledPlaceTest : public EndOfMatchTest, public ::testing::WithParamInterface<KilledPlaceCase> {};

// With ten teams, the player's place is the number of leaders still alive when it dies.
TEST_P(KilledPlaceTest, ComesFromTheDeathsSoFar) {
    const KilledPlaceCase c = GetParam();
    ASSERT_EQ(Tuning::Get().TeamCount, 10);
    Game().GameStart();
    driver.Frames(2);
    MatchDriver::KillBots(c.botsDeadBefore);
    MatchDriver::KillPlayer();
    EXPECT_EQ(Game().DeathCount(), c.botsDeadBefore + 1);
    EXPECT_EQ(Game().GetDeadRanking(), c.place);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), c.xp);
}

// The place is 10 minus the bots already dead: 0 gives 10th, 4 gives 6th and 8 gives 2nd. With 0,
// the loop in KillBots does not run at all.
INSTANTIATE_TEST_SUITE_P(BotsDeadBefore, KilledPlaceTest,
                         ::testing::Values(KilledPlaceCase{0, 10, 1}, KilledPlaceCase{4, 6, 2},
                                           KilledPlaceCase{8, 2, 10}));

class DoubleExperienceTest : public EndOfMatchTest, public ::testing::WithParamInterface<bool> {};

// The match has already paid its 20 points when the offer is taken, so a video watched to its end
// makes 40 and a closed one leaves 20.
TEST_P(DoubleExperienceTest, AddsTheMatchOnceMoreAndReloadsEitherWay) {
    const bool watched = GetParam();
    EndFirstAndAlone();
    ASSERT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), kFirstPlaceXp);

    // Read before the offer starts, since WaitForReloadAfter succeeds on exactly one load more
    // than this number.
    const int loads = engine.sceneLoads();
    MatchRewards::Get().RewardedDoubleXP();
    if (watched)
        driver.Seconds(PublisherSdk::DefaultRewardedVideoDuration + 0.2f);
    else
        PublisherSdk::CloseAdvert();
    ASSERT_TRUE(driver.WaitForReloadAfter(loads));

    EXPECT_EQ(PlayerData::Get().XP(), watched ? 2 * kFirstPlaceXp : kFirstPlaceXp);
    EXPECT_EQ(Rows("RV Shown - Reward").size(), watched ? 1u : 0u);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
}

INSTANTIATE_TEST_SUITE_P(VideoWatched, DoubleExperienceTest, ::testing::Bool());

TEST_F(EndOfMatchTest, TheMatchReportCarriesRankScorePlaceAndSkin) {
    EndFirstAndAlone();
    driver.Seconds(MatchDriver::kEndScreenSeconds);

    const std::vector<EventRow> finished = Rows("Game Finished");
    ASSERT_EQ(finished.size(), 1u);
    // Read after the match's experience is in: its 20 points pass the first rank's 15.
    const nlohmann::json expected = {{"Level", 1},          {"Score", 0}, {"Position", 1},
                                     {"Skin", "DEFAULT_1"}, {"Rank", 1},  {"completed", true},
                                     {"score", 0.0}};
    EXPECT_EQ(finished[0].properties, expected);
    EXPECT_EQ(Rows("Game Started").size(), 1u);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::QUILLBOX_GAME_COUNT), 1);
    EXPECT_EQ(Counter(AchievementKeys::GamePlayed), 1);
}

class ExtraFollowersTest : public EndOfMatchTest, public ::testing::WithParamInterface<bool> {};

// The offer is taken on the home screen with no match started, and unlike the double experience it
// must not reload the scene, whether watched or closed.
TEST_P(ExtraFollowersTest, JoinThePlayerOnTheHomeScreenOnlyWhenTheVideoRanToItsEnd) {
    const bool watched = GetParam();
    const int before = Minions().GetTeamSize(TeamId::Player);
    const int loads = engine.sceneLoads();
    MatchRewards::Get().RewardedAdditionalMinion();
    if (watched)
        driver.Seconds(PublisherSdk::DefaultRewardedVideoDuration + 0.2f);
    else
        PublisherSdk::CloseAdvert();
    driver.Seconds(1);

    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), before + (watched ? 10 : 0))
        << "the tuning's RVAdditionalMinionCount";
    EXPECT_EQ(Rows("RV Shown - Additional").size(), watched ? 1u : 0u);
    EXPECT_EQ(engine.sceneLoads(), loads);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
}

INSTANTIATE_TEST_SUITE_P(VideoWatched, ExtraFollowersTest, ::testing::Bool());

// ---- by hand: the rules that need no end screen ----

class EndOfMatchRulesTest : public MatchScene {
protected:
    static constexpr int kRanks = 15;

    void SetUp() override {
        MatchScene::SetUp();
        GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        // Rank r lasts until 10 (r + 1) points.
        auto* ranks = GameObject::Create("RankManager")->AddComponent<RankManager>();
        // Rank 0 ends at 10 points and rank 14 at 150, so 10 * r points are the fewest that give
        // rank r.
        for (int r = 0; r < kRanks; ++r)
            ranks->RankInfos.push_back({{}, 10 * (r + 1), r, {}, {}});
        GameObject::Create("PublisherSdkPump")->AddComponent<PublisherSdkPump>();
        Handheld::SetVibrator([this] { ++pulses; });
    }
    // The vibrator outlives the test and its lambda holds this fixture's pointer, so it is cleared
    // before the fixture is destroyed.
    void TearDown() override { Handheld::SetVibrator(nullptr); }

    int pulses = 0;
};

struct HapticCase {
    float gap;
    bool vibrations;
    int pulses;
};

TEST_F(EndOfMatchRulesTest, HapticPulsesAreRateLimitedAndFollowTheSetting) {
    // At 0.3 s the second request is swallowed and at 0.6 s it gets through, so the limit lies
    // between them. Switched off, neither request pulses.
    const HapticCase cases[] = {{0.3f, true, 1}, {0.6f, true, 2}, {0.6f, false, 0}};
    for (const HapticCase& c : cases) {
        SCOPED_TRACE(c.gap);
        // SetVibration takes no value but flips the setting, so it is called just when the state
        // differs.
        if (Haptics::Get().Vibrations() != c.vibrations)
            Haptics::Get().SetVibration();
        Seconds(1); // past any earlier pulse
        pulses = 0;
        Haptics::Get().Haptic();
        Seconds(c.gap);
        Haptics::Get().Haptic();
        EXPECT_EQ(pulses, c.pulses);
    }
}

TEST_F(EndOfMatchRulesTest, TheVibrationSettingIsStoredAndReadByTheNextScene) {
    EXPECT_TRUE(Haptics::Get().Vibrations()) << "on when never set";
    EXPECT_FALSE(Haptics::Get().SetVibration());
    // The default of -1 tells a stored 0 from a key without a value.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_VIBRATION, -1), 0);
    engine.LoadSceneNow(0);
    EXPECT_FALSE(Haptics::Get().Vibrations());
    EXPECT_TRUE(Haptics::Get().SetVibration());
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_VIBRATION, -1), 1);
}

struct BotRankCase {
    int playerRank;
    int teamCount;
    std::vector<int> pattern; // the first six bots
    int lowest, highest;      // of the drawn ones
};

TEST_F(EndOfMatchRulesTest, BotRanksGatherAroundThePlayersWithinTheTable) {
    // The pattern is two bots at the player's rank, two one below and two one above, held within 0
    // to 14. Rank 7 gives 7, 7, 6, 6, 8, 8, while at rank 0 the pair below stays at 0.
    const BotRankCase cases[] = {
        {0, 10, {0, 0, 0, 0, 1, 1}, 0, 2},
        {14, 10, {14, 14, 13, 13, 14, 14}, 12, 14},
        {7, 12, {7, 7, 6, 6, 8, 8}, 5, 9},
        {7, 5, {7, 7, 6, 6, 8, 8}, 0, 0},
    };
    for (const BotRankCase& c : cases) {
        SCOPED_TRACE(c.playerRank);
        PlayerData::Get().SetPlayerXp(10 * c.playerRank);
        ASSERT_EQ(RankManager::Get().GetPlayerRank(), c.playerRank);
        Tuning::Get().TeamCount = c.teamCount;
        std::set<int> drawn;
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<int> ranks =
                RankManager::GetRandomRankForIA(RankManager::Get().GetPlayerRank(), Tuning::Get().TeamCount);
            // One rank per bot but at least six: ten teams give 9, of which 3 are drawn. A shorter
            // list has to stop the test, as the next lines read six entries.
            ASSERT_EQ(ranks.size(), static_cast<size_t>(std::max(6, c.teamCount - 1)));
            EXPECT_EQ(std::vector<int>(ranks.begin(), ranks.begin() + 6), c.pattern);
            drawn.insert(ranks.begin() + 6, ranks.end());
        }
        // Up to seven teams have six bots at most, so nothing is drawn and lowest and highest go
        // unread.
        if (c.teamCount <= 7)
            continue;
        std::set<int> every;
        for (int r = c.lowest; r <= c.highest; ++r)
            every.insert(r);
        EXPECT_EQ(drawn, every) << "every rank within two of the player's, and none beyond";
    }
}

TEST_F(EndOfMatchRulesTest, BackgroundColourIsTheMainCamerasOne) {
    const Color colour{0.2f, 0.4f, 0.6f, 1};
    CameraZoom::Get().SetBackgroundColor(colour);
    EXPECT_EQ(Camera::main()->backgroundColor, colour);
    EXPECT_EQ(CameraZoom::Get().GetBackgroundColor(), colour);
}

TEST_F(EndOfMatchRulesTest, TheEndInterstitialReloadsTheSceneOnlyOnceItIsOver) {
    Game().GameStart();
    Game().GameOver(false);
    const int loads = engine.sceneLoads();
    MatchRewards::Get().InterstitialEndGame();
    ASSERT_NE(PublisherSdk::CurrentAdvert(), nullptr);
    // Stops 0.2 s short of the advert's end to show that it holds the reload back. The next 0.4 s
    // reach past the end and leave time for the reset.
    Seconds(PublisherSdk::DefaultInterstitialDuration - 0.2f);
    EXPECT_EQ(engine.sceneLoads(), loads);
    Seconds(0.4f);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
}

TEST_F(EndOfMatchRulesTest, TheInterstitialBeforeTheEndLeadsNowhere) {
    Game().GameStart();
    const int loads = engine.sceneLoads();
    MatchRewards::Get().InterstitialBeforeEndGame(false);
    ASSERT_NE(PublisherSdk::CurrentAdvert(), nullptr);
    Seconds(PublisherSdk::DefaultInterstitialDuration + 1);
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
    EXPECT_EQ(engine.sceneLoads(), loads);
    EXPECT_TRUE(MatchState::Get().GameRunning());
}

TEST_F(EndOfMatchRulesTest, TheBannerComesUpWithTheHomeScreenUnlessSwitchedOff) {
    for (const bool noBanner : {false, true}) {
        SCOPED_TRACE(noBanner);
        PublisherSdk::HideBanner();
        engine.LoadSceneNow(0);
        // Set after the load, which would bring back the stored tuning, and before the frames in
        // which start-up reaches the home screen.
        Tuning::Get().Set("NoBanner", noBanner);
        Frames(30);
        EXPECT_EQ(PublisherSdk::IsBannerShowing(), !noBanner);
    }
}

} // namespace
