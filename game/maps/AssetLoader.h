#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "game/maps/MapParameter.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneSingleton.h"

class AssetBundle;

// Downloads the maps that are not built in, all at once, at every scene load; each bundle
// that arrives whole becomes an inactive map object appended to the catalogue's map list.
class AssetLoader final : public SceneSingleton<AssetLoader> {
public:
    const ::MapParameter* MapParameter = nullptr;

    // The downloadable entries, copies of the catalogue's, in catalogue order.
    const std::vector<MapAsset>& MapAssets() const { return _mapAssets; }
    void DownloadAsset();

private:
    void Awake() override;

    Routine DownloadAssetBundle(std::size_t index);
    Routine DelayedBundleUnload(std::size_t index);
    // The map the bundle holds, built and appended; a console line instead when the bundle
    // holds no usable map of that name.
    void InstallMap(const AssetBundle& bundle, const MapAsset& asset);

    std::vector<MapAsset> _mapAssets;
};
