#pragma once
#include <string>

#include "game/content/GameContent.h"
#include "game/content/NameLists.h"
#include "game/content/UiLayouts.h"

class Engine;

// Builds the game scene from content, in the order its controllers rely on: camera first,
// then the game controller (before anything that writes its tuning), the profile before
// the palette and the inventory, the crowd, the map and its spawner.
void AssembleGameScene(const GameContent& content, const NameLists& names, const UiLayouts& layouts);

// Loads the content once and registers the game scene as scene 0. A content problem is
// thrown as a ContentError naming the file.
void RegisterGameScenes(Engine& engine, const std::string& contentDir);
