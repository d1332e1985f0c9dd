/*
 * Keeps the list of live canvases, which OnEnable and OnDisable maintain, and derives the roots'
 * drawing order from it. Root status is not stored but found by climbing the parents on each call,
 * so it follows any reparenting.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace {
std::vector<Canvas*> liveCanvases; // in the order they went live

Canvas* ParentCanvas(const Transform& transform) {
    // The climb starts at the parent, so a canvas never finds itself; whether an ancestor canvas
    // is enabled is not checked.
    for (const Transform* t = transform.parent(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>())
            return canvas;
    return nullptr;
}
} // namespace

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFactor() : _scaleFactor;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(root->transform()))
        root = parent;
    return root;
}

Rect Canvas::pixelRect() const {
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (renderMode != RenderMode::ScreenSpaceCamera || !cameraViewport)
        return screen;
    const Rect& v = *cameraViewport;
    // Viewport fractions become pixels: x 0.5 and width 0.5 on a 1000-pixel-wide screen give x
    // 500, width 500.
    return {v.x * screen.width, v.y * screen.height, v.width * screen.width, v.height * screen.height};
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : liveCanvases)
        if (canvas->isRootCanvas())
            roots.push_back(canvas);
    // The sort must be stable, or canvases with equal sorting orders would lose their go-live
    // order.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == RenderMode::ScreenSpaceOverlay;
        // True only when b alone is an overlay, which puts the camera canvas first whatever the
        // sorting orders.
        if (aOverlay != bOverlay)
            return bOverlay;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void Canvas::OnEnable() {
    liveCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(liveCanvases, this);
}
