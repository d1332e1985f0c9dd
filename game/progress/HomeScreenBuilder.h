#pragma once

class GameObject;

// The home screen as far as it is built: a canvas with the big Play button that starts
// the match. The flow shows it once the map is populated and destroys it at the start.
namespace HomeScreenBuilder {
// The object name of the Play button, by which tools find it.
inline constexpr const char* PlayButtonName = "PlayButton";

// Builds the canvas at the root of the scene and returns it.
GameObject& Build();
} // namespace HomeScreenBuilder
