#pragma once

// How many minions a map holds and how the spawner drips its pool in during a match.
struct MapPopulation {
    // Scattered and pooled minions together.
    int nbMinionMax = 1500;
    // At the nominal rate the pool is placed within this share of the match.
    float refillShareOfMatch = 0.8333333f;
    // The refill places as many minions a frame as that rate owes; otherwise at most one a
    // frame, the time beyond the interval dropped, so that the real rate is lower.
    bool refillOnSchedule = false;
};
