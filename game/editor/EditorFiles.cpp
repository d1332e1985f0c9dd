/*
 * Finds the template to edit by trying several sources in turn, and builds an EditorSession from
 * the first that exists. The paths for saving, publishing, recovery and play all come from one
 * checked map name, so the check runs before any of them is put together. Recovered work is
 * compared with the opened text last and only attached to the session, not applied. Content errors
 * leave as std::invalid_argument, the one type the caller is told to expect.
 */
#include "game/editor/EditorFiles.h"

#include <filesystem>
#include <stdexcept>

#include "game/content/MapCatalogueLoader.h"
#include "game/content/TuningLoader.h"
#include "game/editor/RecoveryFile.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/BundleTransfer.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

namespace {
namespace fs = std::filesystem;

// The side of a new map: room for a few blocks, and a match's crowds.
constexpr float kNewMapSize = 200;

int TeamCount(const std::string& contentDir) {
    const ContentFile file = ContentFile::Load((fs::path(contentDir) / "tuning.json").string());
    return ReadTuning(file.Root()).parameters.TeamCount;
}

// The template inside the content's shipped bundle of that map, when there is one.
std::optional<std::string> ShippedBundleTemplate(const std::string& name, const std::string& contentDir) {
    constexpr std::string_view scheme = "file://";
    const ContentFile file = ContentFile::Load((fs::path(contentDir) / "maps.json").string());
    for (const MapAsset& asset : ReadMapCatalogue(file.Root()).MapAssets) {
        if (asset.AssetName != name || !asset.url.starts_with(scheme) || asset.url.size() == scheme.size() ||
            asset.url[scheme.size()] == '/')
            continue;
        const std::string path =
            (fs::path(contentDir) / (asset.url.substr(scheme.size()) + std::to_string(asset.version)))
                .string();
        std::string error;
        const auto bundle = AssetBundle::Open(ContentFile::ReadText(path), asset.crc, path,
                                              BundleTransfer::Limits{}.maxBytes, error);
        // A listed bundle that fails to open stops the search, so a damaged map is not mistaken
        // for a new one.
        if (!bundle)
            throw ContentError(path + ": " + error);
        if (const std::string* text = bundle->LoadAsset(name + ".json"))
            return *text;
    }
    return std::nullopt;
}

MapDocument Read(const std::string& path) {
    return MapDocument::Parse(ContentFile::ReadText(path));
}
} // namespace

bool EditorFiles::IsPlainName(const std::string& name) {
    // The empty test is needed because find_first_not_of also returns npos for an empty string.
    // With no '/' or '.' allowed, a name stays a single path component.
    return !name.empty() && name.size() <= 64 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
               std::string::npos;
}

EditorSession EditorFiles::Open(const std::string& map, const std::string& contentDir,
                                const std::string& editorDir) {
    try {
        const bool isFile = map.ends_with(".json");
        const std::string name = isFile ? fs::path(map).stem().string() : map;
        if (!IsPlainName(name))
            throw std::invalid_argument("\"" + name + "\" is not a map name: letters, digits, _ and - only");
        const fs::path dir(editorDir);
        EditorSession::Settings settings;
        // A map given as a file is saved back to that file; a map given by name is saved under
        // editorDir.
        settings.savePath = isFile ? map : (dir / "maps" / (name + ".json")).string();
        settings.publishDir = (dir / "published").string();
        settings.recoveryPath = (dir / "recovery" / (name + ".json")).string();
        settings.playDir = (dir / "play").string();
        settings.teamCount = TeamCount(contentDir);
        // Passing an error code makes is_regular_file answer false on failure instead of throwing,
        // so the search moves on to the next source.
        std::error_code error;
        const fs::path content = fs::path(contentDir) / "maps" / (name + ".json");
        // The order matters: saved work hides the content's own template, which hides the shipped
        // bundle. A path ending in ".json" is read without an existence check, so a mistyped path
        // does not fall through to a new map.
        EditorSession session = [&] {
            if (isFile || fs::is_regular_file(settings.savePath, error))
                return EditorSession(Read(settings.savePath), settings);
            if (fs::is_regular_file(content, error))
                return EditorSession(Read(content.string()), settings);
            if (const std::optional<std::string> text = ShippedBundleTemplate(name, contentDir))
                return EditorSession(MapDocument::Parse(*text), settings);
            return EditorSession(MapDocument::New(name, kNewMapSize), settings);
        }();
        const std::optional<std::string> recovered = RecoveryFile::Read(settings.recoveryPath);
        // Recovery text equal to the opened document holds nothing to win back, so no offer is
        // made.
        if (recovered && *recovered != session.document().Text())
            session.recovery = recovered;
        return session;
    } catch (const ContentError& problem) {
        throw std::invalid_argument(problem.what());
    }
}
