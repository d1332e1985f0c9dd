/*
 * Compares the screen's shape with the one last applied and rewrites the rectangle only on a
 * change, not every frame.
 */
#include "game/presentation/OrientationRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

bool OrientationRect::IsLandscape() {
    // A square screen counts as portrait.
    return Screen::width > Screen::height;
}

void OrientationRect::Update() {
    if (IsLandscape() != _landscape)
        Apply(!_landscape);
}

void OrientationRect::Apply(bool landscapeShape) {
    // Recorded even without a rectangle, so Update does not try again each frame.
    _landscape = landscapeShape;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    const Shape& shape = landscapeShape ? landscape : portrait;
    rect->SetAnchorMin(shape.anchorMin);
    rect->SetAnchorMax(shape.anchorMax);
    rect->SetPivot(shape.pivot);
    rect->SetSizeDelta(shape.size);
    if (shape.position)
        rect->SetAnchoredPosition(*shape.position);
}
