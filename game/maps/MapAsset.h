#pragma once
#include <cstdint>
#include <memory>
#include <string>

class AssetBundle;

// One entry of the map catalogue, fields in catalogue order. Copies and the aggregate
// construction stand for the record's copy and nine-value constructors.
struct MapAsset {
    std::string url;
    int version = 1;
    std::uint32_t crc = 0;
    std::string AssetName;
    std::shared_ptr<AssetBundle> bundle; // set by the loader once the bundle has arrived
    std::string DisplayName;
    std::string Icon; // picture file under the content folder, for a built-in map
    bool isLocalMap = false;
    int levelUnlock = 0;
};
