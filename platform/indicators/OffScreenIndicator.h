#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Rect.h"

class RectTransform;

// Sits on a tracked object and keeps its two interface images placed for the main camera:
// the on-screen image over the object while it is in view, else the edge image on the
// border of the screen's safe area (and of the image's parent rectangle) toward it, its
// pointer turned at the object. Both images
// live in a canvas; the margin is in that canvas's units, so it follows the canvas scaler.
class OffScreenIndicator final : public Component {
public:
    // Added to the object's position before it is projected (height grows toward -z).
    Vector3 worldOffset{0, 0, 0};
    // The gap between the safe area's border and the edge image.
    float edgeMargin = 10;

    void SetImages(RectTransform* onScreen, RectTransform* offScreen);
    // Turned toward the object; the rest of the edge image stays upright. Optional.
    void SetPointer(RectTransform* pointer);
    bool IsOnScreen() const { return _onScreen; }

    // For a layout that spreads the edge faces of several indicators after they are placed.
    RectTransform* OnScreenImage() const { return _onScreenImage.get(); }
    // The edge face while it shows this frame, else none.
    RectTransform* ShownEdgeImage() const;
    // The border the edge face's centre lies on, in screen pixels.
    const Rect& EdgeTrack() const { return _edgeTrack; }
    // Puts the edge face's centre at a screen pixel.
    void MoveEdgeImage(const Vector2& centre);

private:
    // After the camera has followed its target for the frame.
    int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override;

    Ref<RectTransform> _onScreenImage;
    Ref<RectTransform> _offScreenImage;
    Ref<RectTransform> _pointer;
    bool _onScreen = false;
    Rect _edgeTrack;
};
