#pragma once
#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"

// Where a rect transform sits for the current screen: its rectangle in its own space
// (canvas units, the pivot at the origin) and the map from that space to screen pixels.
struct ResolvedRect {
    Rect rect;
    Affine2D toScreen;
};
