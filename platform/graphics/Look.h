#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

// How a scene is lit and tinted: one sun, ambient light from the sky above and the ground
// below, shadows on the ground, haze in the distance, and the colours the renderer paints
// on buildings and streets by itself. Plain data: content fills it, the renderer reads it.
struct Look {
    Vector3 towardSun{-0.55f, -0.25f, -0.80f}; // unit length, toward the sun (up is -z)
    Color sunColor{0.70f, 0.67f, 0.60f, 1};
    Color skyAmbient{0.47f, 0.51f, 0.60f, 1};
    Color groundAmbient{0.27f, 0.25f, 0.23f, 1};
    float shadowStrength = 0.45f; // share of the light a shadow takes away, 0..1
    Color haze{0.80f, 0.85f, 0.90f, 1};
    float hazeStart = 140; // distances from the eye where the haze begins and is total
    float hazeEnd = 650;
    Color windowColor{0.24f, 0.31f, 0.42f, 1};
    Color roofColor{0.56f, 0.57f, 0.60f, 1};
    Color markingColor{0.93f, 0.91f, 0.84f, 1}; // lane lines and crossings
    float seeThroughOpacity = 0.3f;             // of a building that hides the player
};
