#pragma once
#include <vector>

#include "game/spawn/MapTemplate.h"

// What the map's streets paint on the ground: a pavement and a kerb along both sides of
// each street, the stretches of road between junctions, and the junctions where a street
// along x meets one along y. Roads and junctions never overlap, so their markings do not
// fight; pavements and kerbs stay inside the map.
class StreetLayout {
public:
    static constexpr float kPavementWidth = 2.5f;
    static constexpr float kKerbWidth = 0.35f;

    StreetLayout(const std::vector<MapTemplate::Area>& streets, float mapSize);

    std::vector<MapTemplate::Area> pavements;
    std::vector<MapTemplate::Area> kerbs;
    std::vector<MapTemplate::Area> roads;
    std::vector<MapTemplate::Area> junctions;
};
