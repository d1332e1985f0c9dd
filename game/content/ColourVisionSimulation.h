#pragma once
#include <array>

#include "platform/core/Color.h"

// How colours look with each kind of colour blindness, for checking that team colours stay
// apart. A deficiency is simulated at full severity by a 3 × 3 matrix in linear RGB
// (Machado, Oliveira and Fernandes, 2009); a difference is CIEDE2000 in CIELAB under D65,
// where about 1 is the smallest step one notices and 10 and more reads as another colour.
namespace ColourVisionSimulation {
enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
inline constexpr std::array<Vision, 4> Visions{Vision::Normal, Vision::Deuteranopia, Vision::Protanopia,
                                               Vision::Tritanopia};

// "normal vision", "deuteranopia", ...
const char* Name(Vision vision);
// CIEDE2000 between the two colours as seen with that vision.
float Difference(const Color& a, const Color& b, Vision vision);
} // namespace ColourVisionSimulation
