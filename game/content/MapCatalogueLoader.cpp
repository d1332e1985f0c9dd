/*
 * Builds the map catalogue from its parsed JSON, one asset per node, and refuses it at the first
 * problem. Rules about a single map are settled while its node is read; unique names and the place
 * of the built-in map need the whole list, so the loop gathers what they are judged by.
 */
#include "game/content/MapCatalogueLoader.h"
#include "platform/content/BundleTransfer.h"
#include <algorithm>
#include <set>

namespace {

// A name goes into messages and on screen on one line.
std::string Name(const ContentValue& node) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be
    // negative there, and so count as below 0x20.
    std::string name = node.NonEmptyString();
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        node.Fail("a name holds no control character");
    return name;
}

MapAsset ReadMapAsset(const ContentValue& node) {
    node.AllowOnly(
        {"url", "version", "crc", "AssetName", "DisplayName", "Icon", "isLocalMap", "levelUnlock"});
    MapAsset asset;
    // Read first because the checks of the address depend on it: a built-in map may leave its url
    // empty.
    asset.isLocalMap = node["isLocalMap"].Bool();
    asset.url = node["url"].String();
    if (!asset.isLocalMap && asset.url.empty()) {
        node["url"].Fail("a map that is downloaded needs its address");
    }
    if (const std::string problem = BundleTransfer::AddressProblem(asset.url);
        !asset.isLocalMap && !problem.empty()) {
        node["url"].Fail(problem);
    }
    asset.version = node["version"].Int(1, 1000000);
    asset.crc = node["crc"].UInt32();
    asset.AssetName = Name(node["AssetName"]);
    asset.DisplayName = Name(node["DisplayName"]);
    // Leaving the icon out is allowed and gives an empty string; writing an empty one is refused.
    asset.Icon = node.Has("Icon") ? node["Icon"].NonEmptyString() : "";
    asset.levelUnlock = node["levelUnlock"].Int(0, 1000);
    return asset;
}

} // namespace

MapParameter ReadMapCatalogue(const ContentValue& root) {
    root.AllowOnly({"MapAssets"});
    const std::vector<ContentValue> nodes = root["MapAssets"].Items();
    MapParameter catalogue;
    std::set<std::string> names;
    int localMaps = 0;
    for (const ContentValue& node : nodes) {
        catalogue.MapAssets.push_back(ReadMapAsset(node));
        const MapAsset& asset = catalogue.MapAssets.back();
        // insert reports false in .second when the name is already in the set, so the later of two
        // equal names is the one blamed.
        if (!names.insert(asset.AssetName).second) {
            node["AssetName"].Fail("\"" + asset.AssetName + "\" is used by an earlier map");
        }
        localMaps += asset.isLocalMap ? 1 : 0;
    }
    // The first map object is the fall-back everywhere and the random pick counts one
    // built-in map.
    if (nodes.empty() || !catalogue.MapAssets.front().isLocalMap || localMaps != 1) {
        // The test for an empty list comes first, since front() needs an element. A downloaded map
        // followed by the built-in one fails although the count is one.
        root["MapAssets"].Fail("expected exactly one built-in map (isLocalMap), listed first");
    }
    return catalogue;
}
