/*
 * Downloads the maps that are not local and adds each one, hidden, to the map catalogue. Awake
 * collects their entries, and DownloadAsset starts one routine per entry that waits for the
 * bundle, installs the map and soon lets the bundle go. The routines find their entry by index, so
 * the list must keep its order and size while they run.
 */
#include "game/maps/AssetLoader.h"

#include "game/content/MapBundleLoader.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/BundleService.h"
#include "platform/content/ContentError.h"
#include "platform/core/Console.h"
#include "platform/ui/SpriteLibrary.h"

namespace {
constexpr float kUnloadDelay = 0.01f;
} // namespace

void AssetLoader::Awake() {
    _mapAssets.clear();
    if (!MapParameter)
        return;
    for (const MapAsset& asset : MapParameter->MapAssets)
        if (!asset.isLocalMap)
            _mapAssets.push_back(asset);
}

void AssetLoader::DownloadAsset() {
    for (std::size_t i = 0; i < _mapAssets.size(); ++i)
        StartRoutine(DownloadAssetBundle(i));
}

Routine AssetLoader::DownloadAssetBundle(std::size_t index) {
    // A copy, so no reference into the list is held across the waits.
    const MapAsset asset = _mapAssets[index];
    const auto version = static_cast<std::uint32_t>(asset.version);
    // The version is appended to the address: with version 3, an address ending in "map_" becomes
    // "map_3".
    const auto request = BundleService::Send(asset.url + std::to_string(version), version, asset.crc);
    std::optional<BundleService::Outcome> outcome;
    // Checks once per frame until the service hands over an outcome, which may be a failure
    // without a bundle.
    do
        co_await NextFrame{};
    while (!(outcome = BundleService::Take(*request)));
    std::shared_ptr<AssetBundle> bundle = outcome->bundle;
    _mapAssets[index].bundle = bundle;
    if (!bundle) {
        Console::Error("AssetBundle failed: " + request->address() + ": " + outcome->error);
        co_return;
    }
    Console::Log("AssetBundle loaded: " + bundle->name());
    InstallMap(*bundle, asset);
    StartRoutine(DelayedBundleUnload(index));
}

void AssetLoader::InstallMap(const AssetBundle& bundle, const MapAsset& asset) {
    try {
        MapInfo& info = MapBuilder::Build(ReadMapBundle(bundle, asset.AssetName));
        if (const std::string* icon = bundle.LoadAsset(asset.AssetName + ".png"))
            SpriteLibrary::AddPng(LevelMapsManager::IconName(asset.AssetName), *icon);
        // The map stays hidden until it is chosen.
        if (GameObject* root = info.Map.get())
            root->SetActive(false);
        // The holder keeps the map's name; only its root is shown while the map is in use.
        GameObject& holder = info.transform().parent()->gameObject();
        holder.SetName(asset.AssetName);
        if (LevelMapsManager* maps = LevelMapsManager::Find())
            maps->references.MapList.emplace_back(&holder);
    } catch (const ContentError& error) {
        // A map with bad content is logged and skipped, and the other downloads carry on.
        Console::Error(std::string(error.what()) + "; the map is left out");
    }
}

Routine AssetLoader::DelayedBundleUnload(std::size_t index) {
    co_await WaitForSeconds{kUnloadDelay};
    // The map is already built by now, so the entry gives up its share of the bundle.
    _mapAssets[index].bundle.reset();
}
