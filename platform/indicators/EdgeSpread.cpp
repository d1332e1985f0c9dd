/*
 * Places faces one after another along their tracks, first come first served. Resolve turns a
 * wanted centre into a distance along the border, steps away from it both ways and turns each
 * distance back into a point until the footprint there is free. That footprint then blocks the
 * faces that follow. PointAt and DistanceAlong have to walk the sides in the same order: bottom,
 * right, top, left.
 */
#include "platform/indicators/EdgeSpread.h"

#include <algorithm>
#include <cmath>

namespace {
float Perimeter(const Rect& track) {
    return 2 * (track.width + track.height);
}

Rect Around(const Vector2& centre, const Vector2& size, float gap) {
    const Vector2 half{size.x * 0.5f + gap, size.y * 0.5f + gap};
    return Rect::MinMax(centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y);
}

// Rectangles that only touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Free(const Rect& footprint, const std::vector<Rect>& taken) {
    return std::none_of(taken.begin(), taken.end(), [&](const Rect& r) { return Overlap(footprint, r); });
}
} // namespace

Vector2 EdgeSpread::PointAt(const Rect& track, float along) {
    const float perimeter = Perimeter(track);
    // A track shrunk to a point has no length to wrap by, and fmod by zero gives NaN.
    if (perimeter <= 0)
        return track.min();
    float s = std::fmod(along, perimeter);
    // fmod keeps the sign, and Resolve passes negative distances when it steps back past the first
    // corner: -10 on a perimeter of 300 becomes 290.
    if (s < 0)
        s += perimeter;
    const float w = track.width, h = track.height;
    if (s < w)
        return {track.xMin() + s, track.yMin()};
    if (s < w + h)
        return {track.xMax(), track.yMin() + (s - w)};
    // The top side runs right to left: on a 100 by 50 track, 170 lies 20 in from the right corner.
    if (s < 2 * w + h)
        return {track.xMax() - (s - w - h), track.yMax()};
    return {track.xMin(), track.yMax() - (s - 2 * w - h)};
}

// From the side nearest to the point.
float EdgeSpread::DistanceAlong(const Rect& track, const Vector2& point) {
    const float w = track.width, h = track.height;
    const float x = std::clamp(point.x - track.xMin(), 0.0f, w);
    const float y = std::clamp(point.y - track.yMin(), 0.0f, h);
    const float toBottom = std::abs(point.y - track.yMin()), toRight = std::abs(point.x - track.xMax());
    const float toTop = std::abs(point.y - track.yMax()), toLeft = std::abs(point.x - track.xMin());
    // This is an exact copy of one of the four, so comparing with == is sound; a tie at a corner
    // goes to the side tested first.
    const float nearest = std::min({toBottom, toRight, toTop, toLeft});
    if (nearest == toBottom)
        return x;
    if (nearest == toRight)
        return w + y;
    if (nearest == toTop)
        return w + h + (w - x);
    return 2 * w + h + (h - y);
}

std::vector<Vector2> EdgeSpread::Resolve(const std::vector<Face>& faces, const std::vector<Rect>& keepClear,
                                         float gap) {
    std::vector<Vector2> placed;
    placed.reserve(faces.size());
    // Half the gap on each side: two faces end a whole gap apart.
    const float margin = gap * 0.5f;
    std::vector<Rect> taken;
    for (const Rect& r : keepClear)
        taken.push_back(
            Rect::MinMax(r.xMin() - margin, r.yMin() - margin, r.xMax() + margin, r.yMax() + margin));
    for (const Face& face : faces) {
        const float wanted = DistanceAlong(face.track, face.wanted);
        // A fraction of the face: fine enough to pack faces closely, few enough tries.
        const float step = std::max(1.0f, std::min(face.size.x, face.size.y) / 8);
        // Half the perimeter each way covers the whole border: a 100 by 50 track and a 40 pixel
        // square face give steps of 5 and 30 tries.
        const int tries = static_cast<int>(std::ceil(Perimeter(face.track) * 0.5f / step));
        Vector2 centre = face.wanted;
        bool found = false;
        for (int k = 0; k <= tries && !found; ++k)
            for (const float sign : {1.0f, -1.0f}) {
                const Vector2 candidate = PointAt(face.track, wanted + sign * static_cast<float>(k) * step);
                if (Free(Around(candidate, face.size, margin), taken)) {
                    centre = candidate;
                    found = true;
                    break;
                }
                // Both signs give the same point at no distance, so it is tried once.
                if (k == 0)
                    break;
            }
        placed.push_back(centre);
        // A face that found no free place is recorded too, so later ones still avoid it.
        taken.push_back(Around(centre, face.size, margin));
    }
    return placed;
}
