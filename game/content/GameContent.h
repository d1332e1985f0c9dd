/*
 * Gathers the results of the content readers in one value that owns them all. LoadGameContent
 * fills it by position, so a field added, removed or moved here needs the same change in its
 * braces.
 */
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
#include <string>
#include <vector>

// Everything the scene assembly builds the game from, loaded and checked.
struct GameContent {
    TuningContent tuning;
    std::vector<FeatureDefinition> features;
    SkinParameter skins;
    RankTables ranks;
    std::vector<AchievementDefinition> achievements;
    MapParameter maps;
    std::map<std::string, MapTemplate> mapTemplates; // by map name, from maps/*.json
    SdkSettings sdk;
    TeamPalette palette;
    ColourVisionPalette colourVision;
    // The access code may come from the environment instead of the file, as the override is
    // applied before this is filled.
    DevtoolsSettings devtools;
    SoundContent sounds;
};
