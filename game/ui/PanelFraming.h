#pragma once
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

// Where the camera stands while a panel covers part of the screen, so that what it looks at
// is seen whole in the part the panel leaves free.
namespace PanelFraming {
// The largest part of the screen (pixels) beside the panel: above, below, left or right of
// it. The whole screen when the panel is off it or empty.
Rect FreePart(const Rect& panel, float screenWidth, float screenHeight);

struct View {
    Quaternion rotation;    // the camera's, in the space of the point it frames
    float fieldOfView = 60; // vertical, degrees
    float aspect = 1;       // width over height
    Rect free;              // in viewport units, 0..1 across the view
};
// The camera's position, in the space of the point it frames (at that space's origin), that
// shows the point in the middle of `free`, with `span` units across the free part's shorter
// side at the point's distance.
Vector3 CameraPosition(const View& view, float span);
} // namespace PanelFraming
