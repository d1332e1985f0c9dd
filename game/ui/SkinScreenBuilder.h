#pragma once
#include "game/content/UiLayout.h"

class GameObject;
class SkinUIManager;

// The skin screen on the skin canvas, laid out by skins.json; the cell template comes from
// the layout's SkinSlot.
namespace SkinScreenBuilder {
// The names the autopilot looks for.
inline constexpr const char* OpenButtonName = "SkinButton";
inline constexpr const char* SelectButtonName = "SelectButton";
inline constexpr const char* BackButtonName = "BackButton";
inline constexpr const char* CellButtonName = "Background";

SkinUIManager& Build(GameObject& canvasSkin, const UiLayout& layout);
} // namespace SkinScreenBuilder
