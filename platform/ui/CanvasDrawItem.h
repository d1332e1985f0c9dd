#pragma once
#include <array>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

class Canvas;
class Graphic;
class Image;
class Text;

// One graphic to draw, resolved for the current screen. Exactly one of image and text
// is set. Corners are pixels (origin lower-left, y up): lower-left, upper-left,
// upper-right, lower-right of the whole rectangle, with scale and rotation; a filled
// image shows the part between its visibleFrom and visibleTo fractions of the width.
struct CanvasDrawItem {
    const Canvas* canvas = nullptr; // the root canvas
    Graphic* graphic = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    std::array<Vector2, 4> corners{};
    // Pixels outside it are not drawn (scroll areas); empty: no clipping.
    std::optional<Rect> clip;
    // Colour × tint, its alpha × the canvas groups' alpha.
    Color color{1, 1, 1, 1};
    // The canvas groups' alpha alone, for text runs of their own colour.
    float groupAlpha = 1;
    // Raycast target, no group forbids presses and the groups leave it visible.
    bool takesPresses = false;

    bool Hits(const Vector2& point) const;
};
