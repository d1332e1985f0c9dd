#pragma once
#include <string>
#include <vector>

#include "game/maps/MapParameter.h"
#include "game/spawn/MapTemplate.h"
#include "platform/content/AssetBundle.h"

// The map template `assetName` of a downloaded bundle (its entry <assetName>.json), read
// with the checks of a built-in map. A problem is thrown as a ContentError.
MapTemplate ReadMapBundle(const AssetBundle& bundle, const std::string& assetName);

// The shipped bundles of the catalogue (relative file:// addresses, under contentDir):
// present, matching their checksum, unpacking cleanly and holding their map. One line per
// problem.
std::vector<std::string> CheckShippedBundles(const std::string& contentDir, const MapParameter& catalogue);
