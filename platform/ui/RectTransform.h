#pragma once
#include <array>

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/ResolvedRect.h"

class Canvas;

// The rectangle of an interface object, laid out in its parent's rectangle: anchors are
// fractions of the parent's rectangle, the pivot a fraction of its own, the anchored
// position the pivot's offset from the anchors' reference point and the size delta what
// the size adds to the anchors' span (all in canvas units). The object's Transform gives
// the local scale and rotation about the pivot. An object under a canvas without a rect
// transform fills its parent's rectangle. Canvas units have y upward, like the screen.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value) { _anchorMin = value; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value) { _anchorMax = value; }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(const Vector2& value) { _pivot = value; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& value) { _anchoredPosition = value; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value) { _sizeDelta = value; }
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Keeps the anchors and the pivot's place, changes the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In this object's space: the pivot at the origin, canvas units.
    Rect rect() const { return Resolve().rect; }
    // The rectangle in the parent's space with this object's scale, ignoring rotation.
    Rect RectInParent() const;
    // Pixels: lower-left, upper-left, upper-right, lower-right, with scale and rotation.
    std::array<Vector2, 4> GetScreenCorners() const;
    // The pixel bounds of those corners.
    Rect screenRect() const;
    // A screen point in this object's space; false when the object is squashed flat.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;

    // The root canvas above (or on) this object, or null.
    Canvas* canvas() const;

    ResolvedRect Resolve() const;
    // This rectangle inside an already resolved parent.
    ResolvedRect ResolveIn(const ResolvedRect& parent) const;
    // How a root canvas maps onto the screen.
    static ResolvedRect ResolveCanvas(const Canvas& canvas);
    // The rectangle the children of this transform's object are laid out in; objects
    // outside every canvas get an empty one at the origin.
    static ResolvedRect ResolveObject(const Transform& transform);

private:
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
};
