/*
 * Does the geometry of framing a point beside a panel: one function picks the free strip in
 * pixels, the other turns it, as viewport fractions, into a camera position.
 */
#include "game/ui/PanelFraming.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace PanelFraming {
Rect FreePart(const Rect& panel, float screenWidth, float screenHeight) {
    const Rect screen{0, 0, screenWidth, screenHeight};
    const float left = std::clamp(panel.xMin(), 0.0f, screenWidth);
    const float right = std::clamp(panel.xMax(), 0.0f, screenWidth);
    const float bottom = std::clamp(panel.yMin(), 0.0f, screenHeight);
    const float top = std::clamp(panel.yMax(), 0.0f, screenHeight);
    if (right <= left || top <= bottom)
        return screen;
    const Rect sides[] = {Rect::MinMax(0, top, screenWidth, screenHeight),
                          Rect::MinMax(0, 0, screenWidth, bottom), Rect::MinMax(0, 0, left, screenHeight),
                          Rect::MinMax(right, 0, screenWidth, screenHeight)};
    // Equal areas go to the earlier entry, so the strip above wins a tie. A panel covering the
    // whole screen yields an empty strip.
    return *std::max_element(std::begin(sides), std::end(sides), [](const Rect& a, const Rect& b) {
        return a.width * a.height < b.width * b.height;
    });
}

Vector3 CameraPosition(const View& view, float span) {
    const float tanHalf = Mathf::Tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector2 centre = view.free.center();
    // The ray through the free part's middle, in the camera's space, one unit deep.
    const Vector3 ray{(2 * centre.x - 1) * tanHalf * view.aspect, (2 * centre.y - 1) * tanHalf, 1};
    // The free part's shorter side, in heights of the view.
    const float side = std::min(view.free.width * view.aspect, view.free.height);
    // With a 60 degree field, aspect 0.5 and the upper half free, side is 0.5 and a span of 32
    // gives a depth of about 55.4. The floor of 0.01 prevents division by zero for an empty strip.
    const float depth = span / (2 * tanHalf * std::max(side, 0.01f));
    return view.rotation * ray * -depth;
}
} // namespace PanelFraming
