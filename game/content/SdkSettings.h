#pragma once
#include <string>
#include <vector>

// What the publisher SDK is told by the game's content: the running A/B tests, whose
// names are also the cohorts a player can be in besides "Control", and the banner's lines.
struct SdkSettings {
    std::vector<std::string> abTests;
    // Text keys of the game's own tips and news, which the banner slot shows in turn.
    std::vector<std::string> bannerTips;
};
