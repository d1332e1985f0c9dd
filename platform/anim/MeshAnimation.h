#pragma once
#include <string>

// One looping animation of a body, as the renderer plays it: the limbs swing and the body
// bobs once per cycle.
struct MeshAnimation {
    std::string name;
    float cycleSeconds = 1; // length of one stride
    float swingDegrees = 0; // how far arms and legs swing either way
    float bobHeight = 0;    // how high the body rises at each step
};
