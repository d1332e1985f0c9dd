/*
 * Resolves anchors, pivot, offsets and sizes into a rectangle in the object's own space and a map
 * from there to the screen. Resolving climbs the parents to the root canvas, or to the topmost
 * object, then places each rect transform inside its parent's result on the way back down. Screen
 * corners, bounds and point conversion all build on that result. Nothing is cached, so a change to
 * an ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Local scale and rotation of the object, seen in the plane of the screen.
Affine2D ScaleAndRotation(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    const Quaternion rotation = transform.localRotation();
    // Scale goes in before the rotation, and z is dropped afterwards, so a turn out of the screen
    // plane narrows the rectangle: 60 degrees about y halves its width.
    const Vector3 xAxis = rotation * Vector3{scale.x, 0, 0};
    const Vector3 yAxis = rotation * Vector3{0, scale.y, 0};
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, 0, 0};
}

Canvas* RootCanvasOf(const Transform& transform) {
    Canvas* root = nullptr;
    // The climb goes on past a canvas it finds, so the outermost one wins over nested ones.
    for (const Transform* t = &transform; t; t = t->parent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>())
            root = canvas;
    return root;
}

// The pivot's place and the size, in the parent's space.
struct Placement {
    Vector2 pivotPosition;
    Vector2 size;
};

Placement Place(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                Vector2 anchoredPosition, Vector2 sizeDelta) {
    // Anchors 0 and 1 in a parent 200 wide with a delta of -20 give a width of 180; equal anchors
    // leave the delta as the size.
    const Vector2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // The reference point lies between the anchors at the pivot's fraction.
    const Vector2 reference{parent.x + parent.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                            parent.y + parent.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {{reference.x + anchoredPosition.x, reference.y + anchoredPosition.y}, size};
}
} // namespace

Vector2 RectTransform::offsetMin() const {
    // The anchors' span cancels out of the distance between corner and anchor, so the parent isn't
    // needed here.
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

// Moving one corner keeps the other where it is.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 shift = value - offsetMin();
    // With the pivot at 0.5, a shift of 10 takes 10 off the size and moves the pivot by 5, which
    // leaves offsetMax as it was.
    _sizeDelta -= shift;
    _anchoredPosition += Vector2::Scale(shift, Vector2::one() - _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 shift = value - offsetMax();
    _sizeDelta += shift;
    _anchoredPosition += Vector2::Scale(shift, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    // Solves the size formula in Place for the delta: a size of 150 across half of a parent 200
    // wide needs 50.
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
}

Rect RectTransform::RectInParent() const {
    const Placement placed =
        Place(ParentRect(), _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    const Vector3 scale = transform().localScale();
    const float width = placed.size.x * scale.x;
    const float height = placed.size.y * scale.y;
    const float x = placed.pivotPosition.x - width * _pivot.x;
    const float y = placed.pivotPosition.y - height * _pivot.y;
    // A negative scale swaps the edges: width 100, scale -1 and pivot 0 at the origin span -100 to
    // 0. Sorting them keeps the width positive.
    return Rect::MinMax(std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                        std::max(y, y + height));
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    const ResolvedRect resolved = Resolve();
    const Rect& r = resolved.rect;
    return {resolved.toScreen.Apply({r.xMin(), r.yMin()}), resolved.toScreen.Apply({r.xMin(), r.yMax()}),
            resolved.toScreen.Apply({r.xMax(), r.yMax()}), resolved.toScreen.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::screenRect() const {
    return Rect::Enclosing(GetScreenCorners());
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    const auto inverse = Resolve().toScreen.Inverse();
    if (!inverse)
        return false;
    localPoint = inverse->Apply(screenPoint);
    return true;
}

Canvas* RectTransform::canvas() const {
    return RootCanvasOf(transform());
}

Rect RectTransform::ParentRect() const {
    return transform().parent() ? ResolveObject(*transform().parent()).rect : Rect{};
}

ResolvedRect RectTransform::Resolve() const {
    return ResolveObject(transform());
}

ResolvedRect RectTransform::ResolveIn(const ResolvedRect& parent) const {
    const Placement placed =
        Place(parent.rect, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    // The pivot becomes the origin: a size of 100 by 50 with pivot (0.5, 0) runs from -50 to 50
    // and from 0 to 50. Scale and rotation therefore turn about the pivot before the translation
    // puts it in the parent.
    const Rect own{-placed.size.x * _pivot.x, -placed.size.y * _pivot.y, placed.size.x, placed.size.y};
    const Affine2D toParent =
        Affine2D::Translation(placed.pivotPosition.x, placed.pivotPosition.y) * ScaleAndRotation(transform());
    return {own, parent.toScreen * toParent};
}

ResolvedRect RectTransform::ResolveCanvas(const Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    const Rect pixels = canvas.pixelRect();
    // Pixels become canvas units: 1242 pixels at a scale of 2 are 621 units. A scale of zero or
    // less gives an empty rectangle instead of a division by zero.
    const Vector2 size = scale > 0 ? Vector2{pixels.width / scale, pixels.height / scale} : Vector2{0, 0};
    const Vector2 centre = pixels.center();
    return {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y},
            Affine2D::Translation(centre.x, centre.y) * Affine2D::Scale(std::max(scale, 0.0f))};
}

ResolvedRect RectTransform::ResolveObject(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    // Tested first, so a root canvas ends the climb and takes its rectangle from the screen, not
    // from a rect transform of its own.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return ResolveCanvas(*canvas);
    const ResolvedRect parent = transform.parent() ? ResolveObject(*transform.parent()) : ResolvedRect{};
    const RectTransform* own = object.GetComponent<RectTransform>();
    // Without a rect transform the parent's result passes through unchanged; the object's own
    // scale and rotation aren't added.
    return own ? own->ResolveIn(parent) : parent;
}
