#pragma once
#include "game/maps/MapAsset.h"
#include <vector>

// The map catalogue, built-in map first. A built-in map's template is the content file
// maps/<AssetName>.json.
struct MapParameter {
    std::vector<MapAsset> MapAssets;
};
