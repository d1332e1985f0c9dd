#pragma once
#include <vector>

#include "game/crowd/TeamLook.h"

// The colour-safe team colours, by team slot (the player's team first), each with its
// mark; every two stay at least MinimumDifference apart (CIEDE2000) with normal vision and
// under simulated deuteranopia, protanopia and tritanopia.
struct ColourVisionPalette {
    float MinimumDifference = 0;
    std::vector<TeamLook> Teams;
};
