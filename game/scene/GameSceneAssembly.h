#pragma once
#include <memory>
#include <string>

#include "game/content/GameContent.h"
#include "game/content/NameLists.h"
#include "game/content/UiLayouts.h"

class Engine;
class SoundBank;

// Builds the game scene from content, in the order its controllers rely on: camera first,
// then the game controller (before anything that writes its tuning), the profile before
// the palette and the inventory, the A/B switchboard once the controllers it writes to are
// there, the crowd, the map and its spawner.
// `requestedMap` names the map a run asks for (empty: the player's stored choice). The
// sounds outlive the scene, made once per run; without them the scene plays none.
void AssembleGameScene(const GameContent& content, const NameLists& names, const UiLayouts& layouts,
                       const std::string& requestedMap = "",
                       const std::shared_ptr<SoundBank>& sounds = nullptr);

// Loads the content once and registers the game scene as scene 0. A content problem is
// thrown as a ContentError naming the file; a requested map the catalogue does not list,
// as std::invalid_argument.
void RegisterGameScenes(Engine& engine, const std::string& contentDir, const std::string& requestedMap = "");
