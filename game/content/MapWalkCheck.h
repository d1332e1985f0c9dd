#pragma once
#include <vector>

#include "game/content/MapTemplateCheck.h"
#include "game/spawn/MapTemplate.h"

// Whether every spawn point, scatter zone and interest point of a map can be walked to from
// the first spawn point, between its buildings and trees: a crowd shut in a yard never
// meets the others. One problem per point that cannot.
std::vector<MapProblem> CheckMapWalkable(const MapTemplate& map);
