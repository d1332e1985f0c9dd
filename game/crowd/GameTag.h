#pragma once
#include "platform/scene/Tag.h"

// The game's tags, after the engine's own.
namespace GameTag {
// Units: their bodies and their trigger children.
inline constexpr Tag Minion{2};
// Buildings, walls and random obstacles: solid for the crowds and the path-finding grid.
inline constexpr Tag Obstacle{3};
// A leader's repulse zone.
inline constexpr Tag Repulse{4};
static_assert(Minion >= Tag::FirstGameTag);
} // namespace GameTag
