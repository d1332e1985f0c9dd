#pragma once
#include "game/content/UiLayout.h"

class PauseMenu;

// Builds the pause panel on a canvas of its own, above every screen, with a settings panel
// of its own (the home screen's goes with the home canvas when a match starts).
namespace PauseScreenBuilder {
PauseMenu& Build(const UiLayout& pause, const UiLayout& settings);
} // namespace PauseScreenBuilder
