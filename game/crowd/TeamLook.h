#pragma once
#include <string>

#include "platform/core/Color.h"

// How a team is told apart on screen: the colours it is shown in (its skin's, or the
// colour-safe palette's entry for its slot) and, with that palette, a mark of its own that
// does not depend on colour.
struct TeamLook {
    Color Mesh;
    Color Text;
    Color Shadow;
    std::string Mark; // the mark's picture name; empty when no mark is shown
};
