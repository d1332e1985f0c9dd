#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

// Spreads indicators that sit on the screen's border along it, so that none covers
// another or a rectangle kept clear (a HUD's panels). Pixels.
struct EdgeSpread {
    struct Face {
        // Where the face's centre may go: along this rectangle's border.
        Rect track;
        // The centre it would have alone, on the track.
        Vector2 wanted;
        Vector2 size;
    };

    // The faces' centres, in their order: each takes the free place along its track nearest
    // to the one it wants, earlier faces first, at least `gap` from the others' and from the
    // kept-clear rectangles. A face with no free place keeps the one it wants.
    static std::vector<Vector2> Resolve(const std::vector<Face>& faces, const std::vector<Rect>& keepClear,
                                        float gap);

    // A point of the track's border by its distance along it, counter-clockwise from the
    // lower-left corner, and back.
    static Vector2 PointAt(const Rect& track, float along);
    static float DistanceAlong(const Rect& track, const Vector2& point);
};
