#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Sprite;

// The interface's pictures, drawn by the game in white so that an image's colour tints
// them: "round" (a rounded panel), "pill", "bar" (a long pill), "circle", "person",
// "skull", "crown", "hand", "gear", "lock", "arrow" (pointing right), "video", "pin",
// "pencil", "sheet" (a panel of any size, drawn sliced), a rank medal per tier and step
// (MedalName), the markers' "pointer" and "edgearrow", the teams' marks (MarkName), and
// the settings' switches "vibrate", "sound" and "music", each with its "...off".
namespace UiSprites {
bool Has(const std::string& name);
// Drawn once and kept in the sprite library; null for an unknown name.
std::shared_ptr<const Sprite> Get(const std::string& name);
// "medal-Gold-2" for the second step of the gold tier.
std::string MedalName(std::string_view tier, int step);
// The shapes of the teams' marks ("circle", "star", ...), each drawn as MarkName(shape).
std::vector<std::string> MarkShapes();
// "mark-star" for the star.
std::string MarkName(std::string_view shape);
} // namespace UiSprites
