#pragma once
#include "platform/core/Color.h"
#include <vector>

// The team colours by palette index: bodies, interface texts and their shadows. Index i of
// each list belongs to entry i.
struct TeamPalette {
    std::vector<Color> MeshColors;
    std::vector<Color> UITextColors;
    std::vector<Color> UIShadowColors;
};
