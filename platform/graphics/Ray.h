#pragma once
#include "platform/core/Vector3.h"

// A half-line: where it starts and which way it goes (unit length).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const {
        return {origin.x + direction.x * distance, origin.y + direction.y * distance,
                origin.z + direction.z * distance};
    }
};
