#pragma once
#include "game/content/UiLayout.h"
#include "game/ui/UIManager.h"

class GameObject;

// Builds one set of game-over panels under the game canvas from its layout (hidden until
// the match ends), wires its buttons to the manager's callbacks and fills `panels`.
namespace GameOverScreenBuilder {
void Build(GameObject& gameCanvas, const UiLayout& layout, UIManager& ui, UIManager::GameOverPanels& panels);
} // namespace GameOverScreenBuilder
