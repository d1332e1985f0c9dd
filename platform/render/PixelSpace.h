#pragma once
#include <imgui.h>

#include "platform/core/Vector2.h"

// Screen pixels (origin bottom left, y up) to ImGui's coordinates (window points, origin
// top left, y down).
struct PixelSpace {
    float pointsPerPixel = 1;
    float screenHeight = 0; // pixels

    ImVec2 operator()(const Vector2& pixel) const {
        return {pixel.x * pointsPerPixel, (screenHeight - pixel.y) * pointsPerPixel};
    }
    float Length(float pixels) const { return pixels * pointsPerPixel; }
};
