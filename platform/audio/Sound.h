#pragma once
#include <vector>

// A short mono recording made by the game's synthesiser, at the one rate the whole sound
// path runs at (the device converts if it must).
struct Sound {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples; // -1..1

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};
