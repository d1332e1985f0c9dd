#pragma once
#include "platform/core/Color.h"
#include <array>
#include <string>
#include <string_view>

// The medal of a rank, drawn rather than painted: its tier ("Bronze", "Silver", "Gold",
// "Diamond", "Platinum"), its step within the tier (1 to 3) and its colour.
struct RankMedal {
    // The tiers in rank order, each StepsPerTier ranks long from rank 0.
    static constexpr std::array<std::string_view, 5> Tiers{"Bronze", "Silver", "Gold", "Diamond", "Platinum"};
    static constexpr int StepsPerTier = 3;

    std::string tier;
    int step = 1;
    Color color{};
};
