#pragma once
#include <string>
#include <vector>

// What the publisher SDK is told by the game's content: the running A/B tests, whose
// names are also the cohorts a player can be in besides "Control".
struct SdkSettings {
    std::vector<std::string> abTests;
};
