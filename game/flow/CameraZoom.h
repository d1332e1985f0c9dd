#pragma once
#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/tween/Sequence.h"

class Camera;
class FollowTarget;
class GameObject;

// The main camera under its rig: the rig follows the player's leader, and the camera zooms
// out as the player's crowd grows (wider, tilted and further back along the tuned curve).
// The zoom also sets the player's speed bonus and the size of the floating texts.
class CameraZoom final : public SceneSingleton<CameraZoom> {
public:
    void SetFollowCamTarget(GameObject& target);
    // At once: the home screen's zoom for the starting crowd.
    void SetCameraZoomInit(int playerMinionCount);
    // Animated, and only while the match runs.
    void SetCameraZoom(int playerMinionCount);
    // How far the view is zoomed out, at most 1 (1 also when the range is empty).
    float GetZoomRatio() const;
    float GetZoomCoef() const;
    float GetPlayerCheatSpeed() const;
    // Back to the zoomed-in field of view, as the scene is reloaded.
    void ResetFieldOfView();
    // The camera stays where it is: the rig stops following.
    void LockCamera();
    void SetBackgroundColor(const Color& color);
    Color GetBackgroundColor() const;

private:
    struct CameraPose {
        float fieldOfView;
        Quaternion localRotation;
        Vector3 localPosition;
    };

    void Awake() override;
    void OnDestroy() override;

    CameraPose ZoomPose(int playerMinionCount) const;
    float FieldOfView() const;

    Ref<Camera> _cam;
    Ref<FollowTarget> _followScript;
    Sequence _tweenCam;
    Quaternion _initCamRotation = Quaternion::identity();
    Vector3 _initCamOffset;
};
