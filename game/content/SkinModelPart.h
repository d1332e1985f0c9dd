#pragma once
#include "platform/core/Color.h"
#include <array>

// One primitive of a skin's own model. Coordinates are the unit's: origin on the ground
// under its centre, +y the way it runs, height toward -z. Each shape is the unit shape
// (a box of side 1, a sphere of diameter 1, a cylinder, capsule or cone of diameter 1 and
// height 1 along z, the cone's tip toward -z) scaled by size, turned by the Euler angles
// of rotation (degrees) and centred on position.
struct SkinModelPart {
    enum class Shape { Box, Sphere, Cylinder, Capsule, Cone };

    Shape shape = Shape::Box;
    std::array<float, 3> position{};
    std::array<float, 3> size{1, 1, 1};
    std::array<float, 3> rotation{};
    Color color{};
};
