#pragma once
#include "platform/core/Color.h"
#include <string>

// The medal of a rank, drawn rather than painted: its tier ("Bronze", "Silver", "Gold",
// "Diamond", "Platinum"), its step within the tier (1 to 3) and its colour.
struct RankMedal {
    std::string tier;
    int step = 1;
    Color color{};
};
