/*
 * Drives PublisherSdk through its static calls and checks what it answers and what it stores. Each
 * advert test asks for an advert with a completion that appends to the fixture's log, feeds time
 * in through Update or ends the advert with CloseAdvert, then compares CurrentAdvert and the log
 * with what is expected. The order and number of log entries matter as much as their text, since
 * one request must give one answer. The game and event tests read back through Prefs and, for the
 * events table, through ReadEventRows on the store's own file.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/progress/TempStore.h"
#include "tests/sdk/EventRows.h"
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Kind = AdvertOverlay::Kind;

// Each case starts and ends with the SDK as a launch finds it, as its engine comes and goes.
class PublisherSdkTest : public testing::Test {
protected:
    Engine engine;

    // Each completion writes what it was told: "done", "shown" or "not shown".
    PublisherSdk::Completion Interstitial() {
        // The completion captures the fixture, so it may run only while the fixture is alive.
        return [this] { log.push_back("done"); };
    }
    PublisherSdk::RewardedCompletion Rewarded() {
        return [this](bool shown) { log.push_back(shown ? "shown" : "not shown"); };
    }
    void Show(Kind kind) {
        if (kind == Kind::Interstitial)
            PublisherSdk::ShowInterstitial(Interstitial());
        else
            PublisherSdk::ShowRewardedVideo(Rewarded());
    }
    // Feeds the time in as equal updates. The default step of 0.5 adds up exactly in floating
    // point, so Advance(1.5) makes three updates; a step such as 0.1 could gain or lose one
    // through rounding. Zero or negative seconds make no update.
    static void Advance(float seconds, float step = 0.5f) {
        for (float t = 0; t < seconds; t += step)
            PublisherSdk::Update(step);
    }

    TempStore store;
    // The answers in the order they came. Tests that loop over several adverts clear it before
    // each request, or the previous case's answer would be compared too.
    std::vector<std::string> log;
};

// An interstitial's completion takes no argument, so both of its endings read "done"; only the
// rewarded video tells a full run from an early close.
struct AdvertCase {
    Kind kind;
    float duration;
    const char* ranToEnd;
    const char* closedEarly;
};

const AdvertCase kAdverts[] = {
    {Kind::Interstitial, 2, "done", "done"},
    {Kind::RewardedVideo, 3, "shown", "not shown"},
};

TEST_F(PublisherSdkTest, AdvertEndsOnceAfterItsRealTime) {
    for (const AdvertCase& c : kAdverts) {
        SCOPED_TRACE(c.ranToEnd);
        log.clear();
        Show(c.kind);
        const AdvertOverlay* advert = PublisherSdk::CurrentAdvert();
        ASSERT_NE(advert, nullptr);
        EXPECT_EQ(advert->kind, c.kind);
        EXPECT_EQ(advert->duration, c.duration);

        // Stops one step short of the end: three updates for the 2 second interstitial, five for
        // the 3 second video. Everything is a multiple of 0.5, so timeLeft can be compared
        // exactly.
        Advance(c.duration - 0.5f);
        ASSERT_NE(PublisherSdk::CurrentAdvert(), nullptr);
        EXPECT_EQ(PublisherSdk::CurrentAdvert()->timeLeft, 0.5f);
        EXPECT_THAT(log, IsEmpty());

        Advance(0.5f);
        EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
        // More time with no advert showing must not run the completion a second time.
        Advance(5);
        EXPECT_THAT(log, ElementsAre(c.ranToEnd));
    }
}

TEST_F(PublisherSdkTest, ClosingAnAdvertEndsItOnceEvenWhenItsTimeRunsOutInTheSameFrame) {
    for (const AdvertCase& c : kAdverts) {
        SCOPED_TRACE(c.ranToEnd);
        log.clear();
        Show(c.kind);
        Advance(1);
        PublisherSdk::CloseAdvert();
        // Ten seconds outlast either advert, so this update would finish the advert if the close
        // had not already ended it, and the second close would answer again. One log entry rules
        // out both.
        PublisherSdk::Update(10);
        PublisherSdk::CloseAdvert();
        EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
        EXPECT_THAT(log, ElementsAre(c.closedEarly));

        log.clear();
        // The opposite order: the advert runs out first and the close finds nothing to end, so the
        // rewarded video still counts as shown.
        Show(c.kind);
        PublisherSdk::Update(10);
        PublisherSdk::CloseAdvert();
        EXPECT_THAT(log, ElementsAre(c.ranToEnd));
    }
}

TEST_F(PublisherSdkTest, OnlyARealPositiveFrameTimeAdvancesAnAdvert) {
    PublisherSdk::ShowInterstitial(Interstitial());
    // NaN is false in every ordered comparison, so a test for step <= 0 would let it through and
    // turn timeLeft into NaN for good. The full 2 seconds must remain after all three steps.
    for (const float step : {0.0f, -1.0f, std::nanf("")})
        PublisherSdk::Update(step);
    EXPECT_EQ(PublisherSdk::CurrentAdvert()->timeLeft, 2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PublisherSdkTest, UnavailableRewardedVideoReportsNotShownAtOnce) {
    PublisherSdk::SetRewardedVideoAvailable(false);
    EXPECT_FALSE(PublisherSdk::IsRewardedVideoAvailable());
    // No Update follows: the answer comes from inside the request itself.
    PublisherSdk::ShowRewardedVideo(Rewarded());
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
    EXPECT_THAT(log, ElementsAre("not shown"));

    PublisherSdk::SetRewardedVideoAvailable(true);
    EXPECT_TRUE(PublisherSdk::IsRewardedVideoAvailable());
}

TEST_F(PublisherSdkTest, RequestWhileAnAdvertShowsIsAnsweredAtOnceAndLeavesItRunning) {
    // A label of its own tells the running advert's answer from that of the interstitial refused
    // below.
    PublisherSdk::ShowInterstitial([this] { log.push_back("first"); });
    // Nobody has switched the video off; an advert on screen is enough to make it unavailable.
    EXPECT_FALSE(PublisherSdk::IsRewardedVideoAvailable());
    PublisherSdk::ShowRewardedVideo(Rewarded());
    PublisherSdk::ShowInterstitial(Interstitial());
    // A refused interstitial still completes, so a caller waiting on it can go on, while a refused
    // video reports that it was not shown.
    EXPECT_THAT(log, ElementsAre("not shown", "done"));

    Advance(2);
    EXPECT_THAT(log, ElementsAre("not shown", "done", "first"));
}

TEST_F(PublisherSdkTest, CompletionMayAskForTheNextAdvert) {
    // The second request is made from inside the first one's completion. The finished advert must
    // be gone by then, or the video would be refused as a request during an advert and log "not
    // shown".
    PublisherSdk::ShowInterstitial([this] { PublisherSdk::ShowRewardedVideo(Rewarded()); });
    Advance(2);
    ASSERT_NE(PublisherSdk::CurrentAdvert(), nullptr);
    EXPECT_EQ(PublisherSdk::CurrentAdvert()->kind, Kind::RewardedVideo);
    Advance(3);
    EXPECT_THAT(log, ElementsAre("shown"));
}

// Covers both ways of ending with an empty completion: the interstitial is closed and the video
// runs out.
TEST_F(PublisherSdkTest, AdvertWithoutCompletionStillEnds) {
    PublisherSdk::ShowInterstitial(nullptr);
    PublisherSdk::CloseAdvert();
    PublisherSdk::ShowRewardedVideo(nullptr);
    Advance(3);
    EXPECT_EQ(PublisherSdk::CurrentAdvert(), nullptr);
}

TEST_F(PublisherSdkTest, DurationsAreSettable) {
    // A negative duration is taken as 0, as the video below shows.
    PublisherSdk::SetAdvertDurations(0.5f, -4);
    PublisherSdk::ShowInterstitial(Interstitial());
    PublisherSdk::Update(0.5f);
    PublisherSdk::ShowRewardedVideo(Rewarded());
    EXPECT_EQ(PublisherSdk::CurrentAdvert()->duration, 0);
    // A video of zero length still waits for an update with positive time, then ends as one that
    // ran to its end.
    PublisherSdk::Update(0.01f);
    EXPECT_THAT(log, ElementsAre("done", "shown"));

    PublisherSdk::Reset();
    PublisherSdk::ShowInterstitial(nullptr);
    EXPECT_EQ(PublisherSdk::CurrentAdvert()->duration, PublisherSdk::DefaultInterstitialDuration);
}

TEST_F(PublisherSdkTest, BannerReportsItsHeightWhenDisplayed) {
    std::vector<float> heights;
    PublisherSdk::ShowBanner([&heights](float height) { heights.push_back(height); });
    EXPECT_TRUE(PublisherSdk::IsBannerShowing());
    // The height is already there when ShowBanner returns, with no update in between.
    EXPECT_THAT(heights, ElementsAre(PublisherSdk::BannerHeight));
    PublisherSdk::HideBanner();
    EXPECT_FALSE(PublisherSdk::IsBannerShowing());
}

TEST_F(PublisherSdkTest, ConsentNeverApplies) {
    std::vector<bool> answers;
    PublisherSdk::ConsentIsApplicable([&answers](bool applies) { answers.push_back(applies); });
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(PublisherSdkTest, CohortIsTheStoredOneOrControl) {
    EXPECT_EQ(PublisherSdk::GetCohort(), "Control");
    // The cohort follows the stored value from one call to the next, so a change takes effect
    // without a restart.
    Prefs::SetString("Quillbox_Cohort", "FastGame");
    EXPECT_EQ(PublisherSdk::GetCohort(), "FastGame");
    // A cohort stored as another type is no cohort.
    Prefs::SetInt("Quillbox_Cohort", 3);
    EXPECT_EQ(PublisherSdk::GetCohort(), "Control");
}

TEST_F(PublisherSdkTest, FinishedGameIsCountedAndReported) {
    PublisherSdk::GameStarted();
    EXPECT_FALSE(Prefs::HasKey("Quillbox_GameCount"));
    PublisherSdk::GameFinished(
        true, 12, {{"Level", 3}, {"Score", 12}, {"Position", 1}, {"Skin", "DEFAULT_1"}, {"Rank", 3}});
    EXPECT_EQ(Prefs::GetInt("Quillbox_GameCount"), 1);
    // Raising the stored count to 4 shows that the next finish adds to what Prefs holds, giving 5,
    // and not to a tally kept since the first game.
    Prefs::SetInt("Quillbox_GameCount", 4);
    // The caller's "score" gives way to the score argument, so the row below holds 0.5.
    PublisherSdk::GameFinished(false, 0.5, {{"score", "overridden"}});
    store.Reopen();
    EXPECT_EQ(Prefs::GetInt("Quillbox_GameCount"), 5);

    const std::vector<EventRow> rows = ReadEventRows(store.path());
    // ReadEventRows returns no rows when the database cannot be opened, so this check also guards
    // the indexing that follows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Game Started");
    EXPECT_EQ(rows[1].name, "Game Finished");
    // "Score" and "score" are separate keys and both are kept. The JSON comparison treats 12 and
    // 12.0 as equal numbers.
    EXPECT_EQ(rows[1].properties,
              nlohmann::json::parse(R"({"Level":3,"Score":12,"Position":1,"Skin":"DEFAULT_1",
                                                             "Rank":3,"completed":true,"score":12.0})"));
    EXPECT_EQ(rows[2].properties, nlohmann::json::parse(R"({"completed":false,"score":0.5})"));
}

TEST_F(PublisherSdkTest, CustomEventIsRecordedWithItsProperties) {
    PublisherSdk::TrackCustomEvent("RV Shown - Reward");
    PublisherSdk::TrackCustomEvent("Rank Up", {{"Rank", 5}});
    const std::vector<EventRow> rows = ReadEventRows(store.path());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "RV Shown - Reward");
    // An event without properties is stored as an empty object. Empty text would come back from
    // ReadEventRows as a discarded value and fail here.
    EXPECT_EQ(rows[0].properties, nlohmann::json::object());
    EXPECT_EQ(rows[1].properties, nlohmann::json::parse(R"({"Rank":5})"));
}

} // namespace

namespace {
TEST_F(PublisherSdkTest, TheBannerShowsTheGamesOwnLinesInTurnByGameTime) {
    EXPECT_EQ(PublisherSdk::HouseBannerLine(0), "") << "no lines: nothing, not a placeholder";
    PublisherSdk::SetHouseBanner({"one", "two", "three"});
    const float turn = PublisherSdk::BannerLineSeconds;
    struct Case {
        float time;
        const char* line;
    };
    // Each line lasts one turn and the list wraps: 2.5 turns fall in the third line and 3 turns
    // are back at the first. A line changes exactly on the boundary, and a time below zero gives
    // the first line.
    for (const Case& c : {Case{0, "one"}, Case{turn - 0.01f, "one"}, Case{turn, "two"},
                          Case{2.5f * turn, "three"}, Case{3 * turn, "one"}, Case{-1, "one"}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(PublisherSdk::HouseBannerLine(c.time), c.line);
    }
    // Reset drops the game's lines too, so the text is empty again.
    PublisherSdk::Reset();
    EXPECT_EQ(PublisherSdk::HouseBannerLine(0), "");
}
} // namespace
