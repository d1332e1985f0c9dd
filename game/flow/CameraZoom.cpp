/*
 * Turns the size of the player's crowd into a camera pose and applies it, either at once or as a
 * short tween. Both ways go through ZoomPose, which blends from the rotation and offset that Awake
 * reads off the camera, so these must be captured before a zoom moves it. The zoom ratio and the
 * speed bonus read the camera's live field of view, so they change gradually while a tween runs.
 */
#include "game/flow/CameraZoom.h"

#include <cmath>

#include "game/content/Tuning.h"
#include "game/flow/FollowTarget.h"
#include "game/flow/MatchState.h"
#include "game/spawn/SpawnManager.h"
#include "platform/core/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kFullZoomCrowd = 1500;
constexpr float kZoomSeconds = 0.25f;
const Vector3 kZoomedOutOffset{0, -30, -36};
const Vector3 kZoomedOutEuler{-40, 0, 0};
} // namespace

void CameraZoom::Awake() {
    _cam = Camera::main();
    if (Camera* cam = _cam.get()) {
        Transform& camTransform = cam->transform();
        _initCamRotation = camTransform.localRotation();
        if (Transform* rig = camTransform.parent())
            _followScript = rig->gameObject().GetComponent<FollowTarget>();
        _initCamOffset = camTransform.localPosition();
    }
    ResetFieldOfView();
}

void CameraZoom::OnDestroy() {
    // The tween writes to the camera, so it is stopped with the component that started it.
    _tweenCam.Kill();
}

void CameraZoom::SetFollowCamTarget(GameObject& target) {
    if (FollowTarget* follow = _followScript.get())
        follow->SetTarget(&target);
}

CameraZoom::CameraPose CameraZoom::ZoomPose(int playerMinionCount) const {
    const Tuning& tuning = Tuning::Get();
    const float crowd = static_cast<float>(playerMinionCount);
    // A crowd of 375 gives 0.25, and 1500 or more gives 1. The tuned curve then turns this into
    // the blend used for all three parts of the pose.
    const float t = Mathf::Min(1.0f, crowd / kFullZoomCrowd);
    const float a = tuning.DezoomCurve.Evaluate(t);
    // On a map that holds more units, a crowd past the full zoom's keeps the camera going
    // back along its line of sight as far as the crowd's width grows, up to the map's count.
    const SpawnManager* spawner = SpawnManager::Find();
    const float mapCount = spawner ? static_cast<float>(spawner->population.nbMinionMax) : kFullZoomCrowd;
    // Up to 1500 units the factor stays 1, so the camera never comes closer than the curve puts
    // it. A crowd of 6000 on a map for 6000 gives sqrt(4) = 2, twice the offset.
    const float back = std::sqrt(Mathf::Max(1.0f, Mathf::Min(crowd, mapCount) / kFullZoomCrowd));
    return {Mathf::Lerp(tuning.FOVMin, tuning.FOVMax, a),
            Quaternion::Lerp(_initCamRotation, Quaternion::Euler(kZoomedOutEuler), a),
            Vector3::Lerp(_initCamOffset, kZoomedOutOffset, a) * back};
}

void CameraZoom::SetCameraZoomInit(int playerMinionCount) {
    Camera* cam = _cam.get();
    if (!cam)
        return;
    const CameraPose pose = ZoomPose(playerMinionCount);
    cam->fieldOfView = pose.fieldOfView;
    cam->transform().SetLocalRotation(pose.localRotation);
    cam->transform().SetLocalPosition(pose.localPosition);
}

void CameraZoom::SetCameraZoom(int playerMinionCount) {
    Camera* cam = _cam.get();
    if (!MatchState::Get().GameRunning() || !cam)
        return;
    const CameraPose pose = ZoomPose(playerMinionCount);
    // The previous zoom must stop first, or two tweens would write to the same camera.
    _tweenCam.Kill();
    // The lambdas outlive this call, so they hold a Ref and test it in case the camera goes away
    // first.
    Ref<Camera> camRef = cam;
    TweenHandle fov = Tween::To([camRef] { return camRef ? camRef->fieldOfView : 0.0f; },
                                [camRef](const float& value) {
                                    if (camRef)
                                        camRef->fieldOfView = value;
                                },
                                pose.fieldOfView, kZoomSeconds);
    fov.SetTarget(*cam);
    _tweenCam = Sequence::Create();
    _tweenCam.Append(fov)
        .Join(TransformTweens::LocalRotate(cam->transform(), pose.localRotation, kZoomSeconds))
        .Join(TransformTweens::LocalMove(cam->transform(), pose.localPosition, kZoomSeconds))
        .SetTarget(*cam);
}

float CameraZoom::FieldOfView() const {
    const Camera* cam = _cam.get();
    // Without a camera the zoomed-in value stands in, which makes GetZoomCoef return 1.
    return cam ? cam->fieldOfView : Tuning::Get().FOVMin;
}

float CameraZoom::GetZoomRatio() const {
    const Tuning& tuning = Tuning::Get();
    // An empty range would make the division below divide by zero. With a range of 60 to 80, a
    // view of 70 gives 0.5.
    if (tuning.FOVMax - tuning.FOVMin == 0)
        return 1;
    return Mathf::Min(1.0f, (FieldOfView() - tuning.FOVMin) / (tuning.FOVMax - tuning.FOVMin));
}

float CameraZoom::GetZoomCoef() const {
    return FieldOfView() / Tuning::Get().FOVMin;
}

float CameraZoom::GetPlayerCheatSpeed() const {
    const Tuning& tuning = Tuning::Get();
    // With a ratio of 0.5 and a coefficient of 0.4 the player moves at 1.2 times the base speed.
    return tuning.BasePlayerSpeed * (1 + GetZoomRatio() * tuning.PlayerSpeedZoomCoeff);
}

void CameraZoom::ResetFieldOfView() {
    if (Camera* cam = _cam.get())
        cam->fieldOfView = Tuning::Get().FOVMin;
}

void CameraZoom::LockCamera() {
    if (FollowTarget* follow = _followScript.get())
        follow->SetEnabled(false);
}

void CameraZoom::SetBackgroundColor(const Color& color) {
    if (Camera* cam = _cam.get())
        cam->backgroundColor = color;
}

Color CameraZoom::GetBackgroundColor() const {
    const Camera* cam = _cam.get();
    return cam ? cam->backgroundColor : Color{};
}
