#pragma once
#include "game/content/UiLayout.h"

class GameObject;
class HomeManager;

// The home screen as its layout describes it, on a canvas of its own, with the home
// controller's references and every control wired to it. The flow shows it once the map is
// populated and destroys it at the start of the match.
namespace HomeScreenBuilder {
// The object name of the Play button, by which tools find it.
inline constexpr const char* PlayButtonName = "PlayButton";

// Builds the canvas at the root of the scene and returns it.
GameObject& Build(const UiLayout& layout, HomeManager& home);
} // namespace HomeScreenBuilder
