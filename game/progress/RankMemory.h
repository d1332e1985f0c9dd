#pragma once

// What the rank manager remembers of the last home screen across scene loads (never
// stored): the next home screen's bar rises from it, and a rank gained since shows.
struct RankMemory {
    bool firstLoad = true; // no home screen shown yet in this run of the program
    int lastLoadXp = 0;
    int lastRank = 0;

    bool operator==(const RankMemory&) const = default;
};
