#pragma once
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasScaler.h"

class Canvas;

// A canvas scaler that measures the screen through the viewport of the camera its canvas
// renders through, so that a canvas on part of the screen scales to that part.
class CameraCanvasScaler final : public CanvasScaler {
public:
    float ScaleFactor() const override;

private:
    void OnEnable() override;

    Ref<Canvas> m_CameraCanvas;
};
