#pragma once
#include <cstdint>

// A few bytes' summary of where a match stands: the game clock, and each crowd's name,
// size, leader's position and life. Two runs that went apart soon differ in it.
class MatchFingerprint {
public:
    static uint32_t Now();
};
