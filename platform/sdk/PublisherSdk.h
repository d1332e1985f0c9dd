#pragma once
#include "platform/sdk/AdvertOverlay.h"
#include "platform/sdk/EventProperties.h"
#include <functional>
#include <string>
#include <vector>

// Our offline stand-in for the publisher's SDK. Adverts are overlays on top of the game:
// the renderer draws CurrentAdvert() and the banner, input calls CloseAdvert(), and
// Update() ends an advert once its real time has run out. Every advert request gets its
// completion exactly once: when the advert ends, or at once when it cannot be shown.
// Consent and cross-promotion show nothing. Analytics go to Analytics. The SDK's own
// stored keys keep the publisher's names, which stored profiles rely on.
// Static service, main thread only.
class PublisherSdk {
public:
    using Completion = std::function<void()>;
    using RewardedCompletion = std::function<void(bool shown)>;
    using BannerDisplayed = std::function<void(float height)>;

    static constexpr const char* GameCountKey = "Quillbox_GameCount";
    static constexpr const char* CohortKey = "Quillbox_Cohort";
    static constexpr const char* ControlCohort = "Control";
    static constexpr float DefaultInterstitialDuration = 2;
    static constexpr float DefaultRewardedVideoDuration = 3;
    // At the interface's reference resolution (1242 x 2208).
    static constexpr float BannerHeight = 150;
    // The banner keeps its share of the screen's height whatever the screen's shape.
    static float BannerPixelHeight(float screenHeight) { return BannerHeight * screenHeight / 2208; }

    // Real time since the last frame; the frame loop calls it once per frame.
    static void Update(float unscaledDeltaTime);

    static void ShowBanner(BannerDisplayed onDisplayed);
    static void HideBanner();
    static bool IsBannerShowing();

    // Closes by itself after its duration or when tapped.
    static void ShowInterstitial(Completion onComplete);
    static bool IsRewardedVideoAvailable();
    // shown is true only when the video ran to its end; closing it early, or a video
    // that is unavailable, reports false.
    static void ShowRewardedVideo(RewardedCompletion onComplete);
    // The advert on screen, or null.
    static const AdvertOverlay* CurrentAdvert();
    // The player's tap or close button; does nothing when no advert shows.
    static void CloseAdvert();

    // Consent rules never apply offline; the answer comes at once.
    static void ConsentIsApplicable(const std::function<void(bool)>& answer);
    static void ShowConsentBanner();
    static void ShowConsentSettings();
    static void ShowCrossPromo();
    static void HideCrossPromo();

    static void GameStarted();
    // The end-of-game report: counts the match under GameCountKey and records the event
    // with the properties plus "completed" and "score", which win over entries so named.
    static void GameFinished(bool completed, double score, const EventProperties& properties);
    static void TrackCustomEvent(const std::string& name, const EventProperties& properties = {});

    // The stored cohort, ControlCohort when none is stored.
    static std::string GetCohort();
    // The running A/B tests, as the game's content lists them.
    static void SetRunningTests(std::vector<std::string> names);
    static const std::vector<std::string>& GetRunningTests();
    // No advert provider fills the banner offline: it shows the game's own lines (tips,
    // news) in turn, each for BannerLineSeconds of game time.
    static constexpr float BannerLineSeconds = 8;
    static void SetHouseBanner(std::vector<std::string> lines);
    // The line the banner shows at that game time; empty when the game gave none.
    static std::string HouseBannerLine(float gameTime);

    // For tests.
    static void SetRewardedVideoAvailable(bool available);
    static void SetAdvertDurations(float interstitial, float rewardedVideo);
    // No banner and no advert on screen, an advert's completion dropped: a scene load
    // starts as a launch does, and the new scene asks for its banner again.
    static void ClearOverlays();
    // Back to the state of a launch: no advert or banner (a pending completion is
    // dropped), default durations, a rewarded video available, no running tests.
    static void Reset();
};
