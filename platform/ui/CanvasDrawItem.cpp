#include "platform/ui/CanvasDrawItem.h"

namespace {
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
} // namespace

bool CanvasDrawItem::Hits(const Vector2& point) const {
    if (!takesPresses || (clip && !clip->Contains(point)))
        return false;
    // Inside the convex quad when on the same side of all four edges (edges count).
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float side = Cross(corners[i], corners[(i + 1) % corners.size()], point);
        anyPositive = anyPositive || side > 0;
        anyNegative = anyNegative || side < 0;
    }
    return !(anyPositive && anyNegative);
}
