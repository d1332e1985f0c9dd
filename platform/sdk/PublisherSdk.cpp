/*
 * Stands in for a publisher's SDK inside the process: it shows timed adverts, tracks the banner
 * flag, and passes game events to Analytics. A request goes through StartAdvert, Update counts the
 * time down, and EndAdvert reports the outcome, also when CloseAdvert cuts it short. Everything
 * but the game count and the cohort, which are kept in Prefs, lives in one file-level state that
 * the scene hooks at the end clear or reset.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/core/Console.h"
#include "platform/core/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneServices.h"
#include "platform/sdk/Analytics.h"
#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct State {
    bool bannerShowing = false;
    std::optional<AdvertOverlay> advert;
    // Takes whether the advert ran to its end; set exactly while an advert shows.
    std::function<void(bool)> advertDone;
    bool rewardedVideoAvailable = true;
    float interstitialDuration = PublisherSdk::DefaultInterstitialDuration;
    float rewardedVideoDuration = PublisherSdk::DefaultRewardedVideoDuration;
    std::vector<std::string> runningTests;
    std::vector<std::string> houseBanner;
};

State state;

// The completion leaves the state before it runs: it may ask for the next advert.
void EndAdvert(bool ranToEnd) {
    // Both fields are emptied before the call, so a StartAdvert made inside done finds no advert
    // showing, and the completion it stores is not wiped afterwards.
    std::function<void(bool)> done = std::exchange(state.advertDone, nullptr);
    state.advert.reset();
    if (done)
        done(ranToEnd);
}

// One advert at a time; a request made while one shows is answered at once as not shown.
void StartAdvert(AdvertOverlay::Kind kind, float duration, std::function<void(bool)> done) {
    if (state.advert) {
        Console::Log("publisher sdk: an advert is already showing");
        if (done)
            done(false);
        return;
    }
    state.advert = AdvertOverlay{kind, duration, duration};
    state.advertDone = std::move(done);
}

// Durations from tests: anything but a positive number ends at the next update.
float ValidDuration(float seconds) {
    // std::max returns its first argument when the comparison is false, so NaN gives 0, just as -2
    // does.
    return std::max(0.0f, seconds);
}

} // namespace

void PublisherSdk::Update(float unscaledDeltaTime) {
    // A zero, negative or NaN step leaves the countdown alone. An advert of duration 0 therefore
    // stays until the first positive step: after 0.016 s its timeLeft is -0.016 and it ends.
    if (!state.advert || !(unscaledDeltaTime > 0))
        return;
    state.advert->timeLeft -= unscaledDeltaTime;
    if (state.advert->timeLeft <= 0)
        EndAdvert(true);
}

void PublisherSdk::ShowBanner(BannerDisplayed onDisplayed) {
    state.bannerShowing = true;
    if (onDisplayed)
        onDisplayed(BannerHeight);
}

void PublisherSdk::HideBanner() {
    state.bannerShowing = false;
}

bool PublisherSdk::IsBannerShowing() {
    return state.bannerShowing;
}

void PublisherSdk::ShowInterstitial(Completion onComplete) {
    // The wrapper drops the flag, so onComplete runs alike whether the advert ran out, was closed
    // early or was refused because another was showing.
    StartAdvert(AdvertOverlay::Kind::Interstitial, state.interstitialDuration,
                [onComplete = std::move(onComplete)](bool) {
                    if (onComplete)
                        onComplete();
                });
}

bool PublisherSdk::IsRewardedVideoAvailable() {
    return state.rewardedVideoAvailable && !state.advert;
}

void PublisherSdk::ShowRewardedVideo(RewardedCompletion onComplete) {
    if (state.rewardedVideoAvailable) {
        StartAdvert(AdvertOverlay::Kind::RewardedVideo, state.rewardedVideoDuration, std::move(onComplete));
    } else if (onComplete) {
        // Answered before this call returns, as a refusal in StartAdvert is; callers must be ready
        // for the completion to run inside their own request.
        onComplete(false);
    }
}

const AdvertOverlay* PublisherSdk::CurrentAdvert() {
    // Points into the state, so it holds only until the advert ends or is cleared; ask again
    // rather than keep it.
    return state.advert ? &*state.advert : nullptr;
}

void PublisherSdk::CloseAdvert() {
    // An advert whose time is up has already ended in Update, so a close is always early.
    if (state.advert)
        EndAdvert(false);
}

void PublisherSdk::ConsentIsApplicable(const std::function<void(bool)>& answer) {
    if (answer)
        answer(false);
}

void PublisherSdk::ShowConsentBanner() {
    Console::Log("publisher sdk: consent banner (not applicable)");
}

void PublisherSdk::ShowConsentSettings() {
    Console::Log("publisher sdk: consent settings (not applicable)");
}

void PublisherSdk::ShowCrossPromo() {
    Console::Log("publisher sdk: cross-promotion shown");
}

void PublisherSdk::HideCrossPromo() {
    Console::Log("publisher sdk: cross-promotion hidden");
}

void PublisherSdk::GameStarted() {
    Analytics::TrackEvent("Game Started");
}

void PublisherSdk::GameFinished(bool completed, double score, const EventProperties& properties) {
    // Counts every finished game, completed or not; with nothing stored the default 0 makes the
    // first one write 1.
    Prefs::SetInt(GameCountKey, Mathf::SaturatingAdd(Prefs::GetInt(GameCountKey, 0), 1));
    EventProperties report = properties;
    // Works on a copy and overwrites, so the arguments win over a "completed" or "score" already
    // in the caller's properties.
    report.insert_or_assign("completed", completed);
    report.insert_or_assign("score", score);
    Analytics::TrackEvent("Game Finished", report);
}

void PublisherSdk::TrackCustomEvent(const std::string& name, const EventProperties& properties) {
    Analytics::TrackEvent(name, properties);
}

std::string PublisherSdk::GetCohort() {
    return Prefs::GetString(CohortKey, ControlCohort);
}

void PublisherSdk::SetRunningTests(std::vector<std::string> names) {
    state.runningTests = std::move(names);
}

const std::vector<std::string>& PublisherSdk::GetRunningTests() {
    // Refers to the live list: a later SetRunningTests or Reset changes what the caller sees.
    return state.runningTests;
}

void PublisherSdk::SetHouseBanner(std::vector<std::string> lines) {
    state.houseBanner = std::move(lines);
}

std::string PublisherSdk::HouseBannerLine(float gameTime) {
    if (state.houseBanner.empty())
        return "";
    // Negative time counts as 0. The turn is the number of whole BannerLineSeconds elapsed,
    // wrapped by the list's size: with 3 lines, turns 0 to 4 give indices 0, 1, 2, 0, 1.
    const auto turn = static_cast<size_t>(std::max(0.0f, gameTime) / BannerLineSeconds);
    return state.houseBanner[turn % state.houseBanner.size()];
}

void PublisherSdk::SetRewardedVideoAvailable(bool available) {
    state.rewardedVideoAvailable = available;
}

void PublisherSdk::SetAdvertDurations(float interstitial, float rewardedVideo) {
    // Read when an advert starts, so one already showing keeps its own countdown.
    state.interstitialDuration = ValidDuration(interstitial);
    state.rewardedVideoDuration = ValidDuration(rewardedVideo);
}

void PublisherSdk::ClearOverlays() {
    state.bannerShowing = false;
    state.advert.reset();
    // The completion is dropped without being called, so whoever asked for the advert gets no
    // answer. Availability, durations, running tests and the house banner stay as they were.
    state.advertDone = nullptr;
}

void PublisherSdk::Reset() {
    state = State{};
}

namespace {
// A launch starts the SDK afresh; a scene load takes down the banner and any advert.
[[maybe_unused]] const bool registered =
    SceneServices::Register({.atLaunch = &PublisherSdk::Reset, .atSceneLoad = &PublisherSdk::ClearOverlays});
} // namespace
