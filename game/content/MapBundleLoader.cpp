#include "game/content/MapBundleLoader.h"

#include <filesystem>

#include "game/content/MapTemplateLoader.h"
#include "platform/content/BundleTransfer.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

MapTemplate ReadMapBundle(const AssetBundle& bundle, const std::string& assetName) {
    const std::string entry = assetName + ".json";
    const std::string* text = bundle.LoadAsset(entry);
    if (!text)
        throw ContentError(bundle.name() + ": no map \"" + entry + "\"");
    if (text->size() > ContentFile::kMaxBytes)
        throw ContentError(bundle.name() + ":" + entry + ": larger than the " +
                           std::to_string(ContentFile::kMaxBytes >> 20) + " MiB a content file may hold");
    const ContentFile file = ContentFile::Parse(*text, bundle.name() + ":" + entry);
    MapTemplate map = ReadMapTemplate(file.Root());
    // Compared after ReadMapTemplate, so a template that breaks its own rules is reported for that
    // before its name is looked at.
    if (map.name != assetName)
        file.Root()["name"].Fail("expected \"" + assetName + "\", the map's AssetName");
    return map;
}

std::vector<std::string> CheckShippedBundles(const std::string& contentDir, const MapParameter& catalogue) {
    constexpr std::string_view scheme = "file://";
    std::vector<std::string> problems;
    for (const MapAsset& asset : catalogue.MapAssets) {
        if (asset.isLocalMap || !asset.url.starts_with(scheme) || asset.url[scheme.size()] == '/')
            continue; // served from elsewhere: not part of the content folder
        const std::string relative = asset.url.substr(scheme.size()) + std::to_string(asset.version);
        const std::string path = (std::filesystem::path(contentDir) / relative).string();
        try {
            const std::string bytes = ContentFile::ReadText(path);
            std::string error;
            const auto bundle =
                AssetBundle::Open(bytes, asset.crc, path, BundleTransfer::Limits{}.maxBytes, error);
            if (!bundle)
                throw ContentError(path + ": " + error);
            // The template is dropped; the call is made for what it throws.
            ReadMapBundle(*bundle, asset.AssetName);
        } catch (const ContentError& problem) {
            problems.push_back(problem.what());
        }
    }
    return problems;
}
