/*
 * The larger coordinate picks the axis and its sign the side.
 */
#include "game/spawn/NearestEdge.h"

#include <cmath>

DIRECTION NearestEdge(float x, float y) {
    if (std::fabs(y) >= std::fabs(x))
        return y >= 0 ? DIRECTION::TOP : DIRECTION::BOTTOM;
    return x >= 0 ? DIRECTION::RIGHT : DIRECTION::LEFT;
}
