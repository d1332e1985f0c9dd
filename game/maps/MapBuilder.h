#pragma once
#include "game/spawn/MapTemplate.h"

class MapInfo;

// Turns a map template into the map object: its look, the ground with its streets (roads,
// junctions, kerbs and pavements) and parks, the town beyond the walls, buildings, trees
// and walls as obstacles, spawn points, scatter zones, interest points and the parent of
// the minions.
class MapBuilder {
public:
    static MapInfo& Build(const MapTemplate& map);
};
