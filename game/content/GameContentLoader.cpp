/*
 * Reads every content file through one helper that turns a failure into a line of text, so that a
 * single pass can report the problems of many files. LoadContent fills whatever could be read and
 * then checks the references between the files; LoadGameContent accepts only a result without
 * problems and moves it into the final GameContent. Tuning has to be read before the features,
 * which name its curves.
 */
#include "game/content/GameContentLoader.h"
#include "game/content/AchievementLoader.h"
#include "game/content/ColourVisionPaletteLoader.h"
#include "game/content/ContentReferences.h"
#include "game/content/DevtoolsSettingsLoader.h"
#include "game/content/FeatureLoader.h"
#include "game/content/MapCatalogueLoader.h"
#include "game/content/MapTemplateLoader.h"
#include "game/content/PaletteLoader.h"
#include "game/content/RankLoader.h"
#include "game/content/SdkSettingsLoader.h"
#include "game/content/SkinLoader.h"
#include "game/content/SoundLoader.h"
#include "game/content/TuningLoader.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include <algorithm>
#include <filesystem>

namespace {

// Reads one file with its reader; a problem becomes a line and leaves the result empty.
template <class Read>
auto LoadFile(const std::string& path, Read read, std::vector<std::string>& problems)
    -> std::optional<decltype(read(ContentFile::Load(path).Root()))> {
    // Loading is inside the try as well, so a file that cannot be opened or parsed is handled like
    // one whose reader objects. Exceptions other than ContentError pass through.
    try {
        const ContentFile file = ContentFile::Load(path);
        return read(file.Root());
    } catch (const ContentError& error) {
        problems.push_back(error.what());
        return std::nullopt;
    }
}

std::vector<std::filesystem::path> MapTemplateFiles(const std::string& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code given, a maps directory that cannot be opened yields an empty list
    // instead of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(directory) / "maps", error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // The directory's own order is unspecified; sorting keeps the order of the problem lines the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::string LoadedContent::Label(const std::string& file) const {
    return (std::filesystem::path(directory) / file).string();
}

std::vector<std::string> LoadContent(const std::string& contentDir, LoadedContent& content) {
    std::vector<std::string> problems;
    content.directory = contentDir;
    content.tuning = LoadFile(content.Label("tuning.json"), ReadTuning, problems);
    // Points into content.tuning, which must therefore stay unchanged while the features are read.
    // It is null when the tuning failed, and ReadFeatures then leaves the curve names unchecked.
    const auto* curves = content.tuning ? &content.tuning->curves : nullptr;
    content.features = LoadFile(
        content.Label("features.json"), [&](const ContentValue& root) { return ReadFeatures(root, curves); },
        problems);
    content.skins = LoadFile(content.Label("skins.json"), ReadSkins, problems);
    content.ranks = LoadFile(content.Label("ranks.json"), ReadRanks, problems);
    content.achievements = LoadFile(content.Label("achievements.json"), ReadAchievements, problems);
    content.maps = LoadFile(content.Label("maps.json"), ReadMapCatalogue, problems);
    content.sdk = LoadFile(content.Label("sdk.json"), ReadSdkSettings, problems);
    content.palette = LoadFile(content.Label("palette.json"), ReadPalette, problems);
    content.colourVision = LoadFile(content.Label("colourvision.json"), ReadColourVisionPalette, problems);
    content.devtools = LoadFile(content.Label("devtools.json"), ReadDevtoolsSettings, problems);
    content.sounds = LoadFile(content.Label("sounds.json"), ReadSounds, problems);
    // The file name without its extension becomes the key: maps/town.json is stored as "town". A
    // template that fails is left out and the others are still read.
    for (const std::filesystem::path& path : MapTemplateFiles(contentDir)) {
        if (auto map = LoadFile(path.string(), ReadMapTemplate, problems)) {
            content.mapTemplates.emplace(path.stem().string(), std::move(*map));
        }
    }
    // Runs last because it needs all that was loaded, and so its lines follow those of the single
    // files.
    for (const std::string& line : CheckReferences(content)) {
        problems.push_back(ContentError::Shortened(line));
    }
    return problems;
}

GameContent LoadGameContent(const std::string& contentDir) {
    LoadedContent loaded;
    const std::vector<std::string> problems = LoadContent(contentDir, loaded);
    // Only the first problem is thrown. An empty list also proves that every optional below holds
    // a value, since LoadFile never returns an empty one without adding a line.
    if (!problems.empty()) {
        throw ContentError(problems.front());
    }
    // Done here and not in LoadContent, so the environment has no influence on the problems that
    // LoadContent reports. It must come before the settings are moved out.
    ApplyAccessCodeOverride(*loaded.devtools);
    // The order is that of GameContent's fields. loaded is a local that nothing reads afterwards,
    // so its parts can be moved instead of copied.
    return GameContent{
        std::move(*loaded.tuning),       std::move(*loaded.features),     std::move(*loaded.skins),
        std::move(*loaded.ranks),        std::move(*loaded.achievements), std::move(*loaded.maps),
        std::move(loaded.mapTemplates),  std::move(*loaded.sdk),          std::move(*loaded.palette),
        std::move(*loaded.colourVision), std::move(*loaded.devtools),     std::move(*loaded.sounds)};
}
