#pragma once
#include <memory>
#include <string>

class Sprite;

// The interface's pictures, drawn by the game in white so that an image's colour tints
// them: "round" (a rounded panel), "pill", "circle", "person", "skull", "crown", "hand".
namespace UiSprites {
bool Has(const std::string& name);
// Drawn once and kept in the sprite library; null for an unknown name.
std::shared_ptr<const Sprite> Get(const std::string& name);
} // namespace UiSprites
