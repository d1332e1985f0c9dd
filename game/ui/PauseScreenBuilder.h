#pragma once
#include "game/content/UiLayout.h"

class PauseMenu;

// Builds the pause panel on a canvas of its own, above every screen, with a settings panel
// and its display pages of its own (the home screen's go with the home canvas when a match
// starts).
namespace PauseScreenBuilder {
PauseMenu& Build(const UiLayout& pause, const UiLayout& settings, const UiLayout& display);
} // namespace PauseScreenBuilder
