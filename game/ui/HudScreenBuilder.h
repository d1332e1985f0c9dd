#pragma once
#include "game/content/UiLayout.h"

class GameObject;
class UIManager;

// Turns the game canvas object into the HUD canvas (scaled from the 1242×2208 reference)
// and builds the in-match HUD under it from its layout, with the time-left and kill
// pop-ups, wiring the HUD half of the manager's references.
namespace HudScreenBuilder {
void Build(GameObject& gameCanvas, const UiLayout& layout, UIManager& ui);
// Turns that object into the canvas of the leaders' markers, drawn beneath the HUD in
// pixels (a marker scales itself with the screen), and hands the manager the marker
// template from the HUD's layout.
void BuildMarkers(GameObject& indicatorCanvas, const UiLayout& layout, UIManager& ui);
} // namespace HudScreenBuilder
