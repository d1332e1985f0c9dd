#pragma once
#include "game/content/UiLayouts.h"

class GameObject;
class UIManager;

// Builds everything the HUD manager drives under the game canvas: the HUD, then both sets of
// game-over panels (drawn over it), and wires the manager's references.
void BuildInGameScreens(GameObject& gameCanvas, const UiLayouts& layouts, UIManager& ui);
