#pragma once
#include <vector>

#include "platform/ui/CanvasDrawItem.h"

// The interface as the renderer draws it and the event system hit-tests it: every live
// root canvas in drawing order (camera canvases, then overlays, by sorting order), each
// walked depth first in sibling order, so that later items draw on top. Inactive
// objects, disabled graphics and disabled nested canvases (with their subtrees) are left
// out; canvas groups multiply their alpha down the tree and may forbid presses.
class CanvasDrawList {
public:
    static std::vector<CanvasDrawItem> Collect();
};
