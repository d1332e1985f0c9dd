/*
 * Finds the canvas on its own object when enabled, then derives the scale from the pixels its
 * camera's viewport covers.
 */
#include "game/presentation/CameraCanvasScaler.h"

#include "platform/core/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

void CameraCanvasScaler::OnEnable() {
    // Stored before the base call, so the canvas is known to whatever that call runs.
    m_CameraCanvas = GetComponent<Canvas>();
    CanvasScaler::OnEnable();
}

float CameraCanvasScaler::ScaleFactor() const {
    Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Canvas* canvas = m_CameraCanvas.get();
    // Otherwise the full screen counts; a half-width viewport on 1920 pixels gives 960.
    if (canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera && canvas->cameraViewport) {
        screen.x *= canvas->cameraViewport->width;
        screen.y *= canvas->cameraViewport->height;
    }
    return ScaleFor(screen, ReferenceFor(screen), screenMatchMode, matchWidthOrHeight);
}
