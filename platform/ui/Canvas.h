#pragma once
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

// The root of a piece of interface. A canvas whose ancestors hold no other canvas maps
// its tree onto the screen: its rectangle is its pixel area divided by the scale factor
// (canvas units). A canvas nested in another only switches its subtree on and off; it
// draws in hierarchy order within its root.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases draw by this order, higher on top (camera canvases below overlays).
    int sortingOrder = 0;
    // Normalised viewport of the camera a camera canvas renders through; the scene
    // assembly copies it from the camera. Empty: no camera, the whole screen.
    std::optional<Rect> cameraViewport;

    // The enabled CanvasScaler of this object decides; without one, the value set here.
    float scaleFactor() const;
    void SetScaleFactor(float value) { _scaleFactor = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The pixels a root canvas covers.
    Rect pixelRect() const;

    // Live root canvases in drawing order: camera canvases, then overlays, each by
    // sorting order, ties by the order they went live.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

private:
    void OnEnable() override;
    void OnDisable() override;

    float _scaleFactor = 1;
};
