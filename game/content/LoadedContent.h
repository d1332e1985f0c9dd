#pragma once
#include "game/content/AchievementDefinition.h"
#include "game/content/ColourVisionPalette.h"
#include "game/content/DevtoolsSettings.h"
#include "game/content/FeatureDefinition.h"
#include "game/content/RankTables.h"
#include "game/content/SdkSettings.h"
#include "game/content/SkinParameter.h"
#include "game/content/SoundContent.h"
#include "game/content/TeamPalette.h"
#include "game/content/TuningContent.h"
#include "game/maps/MapParameter.h"
#include "game/spawn/MapTemplate.h"
#include <map>
#include <optional>
#include <string>
#include <vector>

// The content files as far as each one loaded: a file with a problem stays empty, so that
// the checks between files run on the others. Labels are the files' paths.
struct LoadedContent {
    std::string directory;
    std::optional<TuningContent> tuning;
    std::optional<std::vector<FeatureDefinition>> features;
    std::optional<SkinParameter> skins;
    std::optional<RankTables> ranks;
    std::optional<std::vector<AchievementDefinition>> achievements;
    std::optional<MapParameter> maps;
    std::optional<SdkSettings> sdk;
    std::optional<TeamPalette> palette;
    std::optional<ColourVisionPalette> colourVision;
    std::optional<DevtoolsSettings> devtools;
    std::optional<SoundContent> sounds;
    std::map<std::string, MapTemplate> mapTemplates; // by file name without ".json"

    std::string Label(const std::string& file) const;
};
