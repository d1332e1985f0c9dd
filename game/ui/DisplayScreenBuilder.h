#pragma once
#include "game/content/UiLayout.h"

class GameObject;
class UIDisplaySettings;

// Builds the display and controls pages from their layout under a canvas that holds a
// settings panel already, hidden, and wires that panel's Display button to open them.
namespace DisplayScreenBuilder {
UIDisplaySettings& Build(GameObject& canvas, const UiLayout& layout);
} // namespace DisplayScreenBuilder
