#pragma once

// A full-screen advert shown on top of the game. The renderer draws it from this record
// (kind, countdown); input closes it through PublisherSdk::CloseAdvert.
struct AdvertOverlay {
    enum class Kind { Interstitial, RewardedVideo };

    Kind kind = Kind::Interstitial;
    float duration = 0; // seconds of real time
    float timeLeft = 0;
};
