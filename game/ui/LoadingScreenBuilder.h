#pragma once

class GameObject;

// The cover shown while the map is being prepared and while the scene reloads: a plain
// backdrop over everything with a turning spinner, so the player never sees the map
// being populated.
namespace LoadingScreenBuilder {
// Builds the canvas at the root of the scene and returns it.
GameObject& Build();
} // namespace LoadingScreenBuilder
