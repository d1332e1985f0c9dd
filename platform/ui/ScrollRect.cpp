/*
 * Drags and wheel-scrolls a content rectangle inside a viewport. BeginDrag records where the
 * pointer and the content stood, Drag places the content at that start plus the pointer's travel,
 * and Scroll moves it vertically by whole steps. Both movements end in Clamp, which pulls the
 * content back over the viewport.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"

namespace {
bool ToViewport(const Component& viewport, const Vector2& screenPoint, Vector2& local) {
    // Fails when the viewport's transform has no inverse; `local` is then left as it was.
    const auto inverse = RectTransform::ResolveObject(viewport.transform()).toScreen.Inverse();
    if (!inverse)
        return false;
    local = inverse->Apply(screenPoint);
    return true;
}

// How far [min, max] must move to cover [viewMin, viewMax], or to meet its top when shorter.
float Shift(float min, float max, float viewMin, float viewMax, bool fromTop) {
    // With a view of [0, 100] and a content of [20, 60], fromTop gives 100 - 60 = 40, which puts
    // the content's top at 100.
    if (max - min <= viewMax - viewMin)
        return fromTop ? viewMax - max : viewMin - min;
    if (min > viewMin)
        return viewMin - min;
    if (max < viewMax)
        return viewMax - max;
    return 0;
}
} // namespace

void ScrollRect::BeginDrag(const Vector2& screenPoint) {
    if (RectTransform* moved = _content.get())
        if (ToViewport(*this, screenPoint, _dragStartLocal))
            _contentStart = moved->anchoredPosition();
}

void ScrollRect::Drag(const Vector2& screenPoint) {
    RectTransform* moved = _content.get();
    Vector2 local;
    if (!moved || !ToViewport(*this, screenPoint, local))
        return;
    // Counting from the recorded start, not from the last event, keeps what Clamp cut off from
    // adding up.
    Vector2 position = _contentStart;
    if (horizontal)
        position.x += local.x - _dragStartLocal.x;
    if (vertical)
        position.y += local.y - _dragStartLocal.y;
    moved->SetAnchoredPosition(position);
    Clamp();
}

void ScrollRect::Scroll(float notches) {
    RectTransform* moved = _content.get();
    if (!moved || !vertical)
        return;
    // Without a row of its own, a notch moves a fifth of the viewport.
    const float step = wheelStep > 0 ? wheelStep : RectTransform::ResolveObject(transform()).rect.height / 5;
    const Vector2 position = moved->anchoredPosition();
    // y grows upward, so a positive notch lowers the content and brings its upper part into view.
    moved->SetAnchoredPosition({position.x, position.y - notches * step});
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* moved = _content.get();
    // The two rectangles below are compared directly, which needs the content to be an immediate
    // child of the viewport.
    if (!moved || moved->transform().parent() != &transform())
        return;
    const Rect view = RectTransform::ResolveObject(transform()).rect;
    const Rect placed = moved->RectInParent();
    Vector2 position = moved->anchoredPosition();
    if (horizontal)
        position.x += Shift(placed.xMin(), placed.xMax(), view.xMin(), view.xMax(), false);
    if (vertical)
        position.y += Shift(placed.yMin(), placed.yMax(), view.yMin(), view.yMax(), true);
    moved->SetAnchoredPosition(position);
}
