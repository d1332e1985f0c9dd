#pragma once
#include "platform/core/Color.h"
#include "platform/graphics/Look.h"

// How a map looks, as its designer authored it: the colours of what the map builder lays on
// the ground and plants, and the light and paint the renderer applies (Look).
struct MapLook {
    Color sky{};       // behind everything
    Color ground{};    // the blocks
    Color outskirts{}; // the land beyond the map's walls
    Color pavement{};
    Color kerb{};
    Color street{};
    Color park{};
    Color canopy{};
    Color trunk{};
    Color crown{}; // over the leading crowd
    Color gem{};
    Look scene;
};
