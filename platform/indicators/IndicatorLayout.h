#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class OffScreenIndicator;
class RectTransform;

// Sits on the canvas of several indicators and tidies their faces once all are placed:
// edge faces spread along the border instead of piling up, and stay off the rectangles
// kept clear (a HUD's panels); on-screen faces over the one kept in view (the player's)
// fade, so that it and its target stay readable. Gaps are in the canvas's units.
class IndicatorLayout final : public Component {
public:
    float gap = 8;
    float coveringAlpha = 0.3f;

    void Add(OffScreenIndicator& indicator);
    // Edge faces keep off this rectangle while it shows.
    void KeepClearOf(RectTransform& rect);
    void KeepInView(OffScreenIndicator& indicator);

private:
    // After every indicator has placed its faces for the frame.
    int ExecutionOrder() const override { return 1001; }
    void LateUpdate() override;
    void SpreadEdgeImages() const;
    void UncoverKeptInView() const;
    float PixelsPerUnit() const;

    std::vector<Ref<OffScreenIndicator>> _indicators;
    std::vector<Ref<RectTransform>> _keepClear;
    Ref<OffScreenIndicator> _keptInView;
};
