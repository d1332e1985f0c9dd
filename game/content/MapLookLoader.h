#pragma once
#include "game/spawn/MapLook.h"
#include "platform/content/ContentValue.h"

// Reads a map template's "look": colours of the ground, streets, parks and trees, the sun
// (compass azimuth from the map's top edge toward its right edge, elevation above the
// horizon, in degrees), sky and ground light, shadow strength, haze and painted details.
MapLook ReadMapLook(const ContentValue& node);
