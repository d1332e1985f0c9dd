#pragma once
#include <algorithm>
#include <array>

#include "platform/core/Vector2.h"

// An axis-aligned rectangle: x, y is its lower-left corner (y grows upward).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so that abutting rectangles leave no gap between them.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // The smallest rectangle holding the four corners (of a rotated or scaled quad).
    static Rect Enclosing(const std::array<Vector2, 4>& corners) {
        float xMin = corners[0].x, yMin = corners[0].y, xMax = xMin, yMax = yMin;
        for (const Vector2& p : corners) {
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
        return MinMax(xMin, yMin, xMax, yMax);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};
