#include "game/flow/GameManager.h"

#include <algorithm>
#include <vector>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/FollowTarget.h"
#include "game/maps/MapInfo.h"
#include "game/progress/HomeManager.h"
#include "game/progress/RankManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Console.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

GameManager* GameManager::Instance = nullptr;

namespace {
constexpr float kFullZoomCrowd = 1500;
constexpr float kZoomSeconds = 0.25f;
const Vector3 kZoomedOutOffset{0, -30, -36};
const Vector3 kZoomedOutEuler{-40, 0, 0};
} // namespace

GameManager::GameManager(const TuningParameters& stored)
    : GameTimerDuration(stored.GameTimerDuration), BaseRotationSpeed(stored.BaseRotationSpeed),
      BaseSpeed(stored.BaseSpeed), BasePlayerSpeed(stored.BasePlayerSpeed),
      FollowRotationSpeed(stored.FollowRotationSpeed), ModuloMoveSpread(stored.ModuloMoveSpread),
      DeffensiveCoeff(stored.DeffensiveCoeff), AggressiveCoeff(stored.AggressiveCoeff),
      NeutralConversionDelay(stored.NeutralConversionDelay),
      EnnemyConversionDelay(stored.EnnemyConversionDelay), SummoningSickness(stored.SummoningSickness),
      TeamCount(stored.TeamCount), KillRewardMinions(stored.KillRewardMinions),
      PlayerSpeedZoomCoeff(stored.PlayerSpeedZoomCoeff), DezoomCurve(stored.DezoomCurve),
      FOVMin(stored.FOVMin), FOVMax(stored.FOVMax), TimeBetweenHaptics(stored.TimeBetweenHaptics),
      RVAdditionalMinionCount(stored.RVAdditionalMinionCount), _smoothRotation(stored.SmoothRotation) {}

void GameManager::Awake() {
    Time::targetFrameRate = 30;
    Input::multiTouchEnabled = false;
    Instance = this;
    _cam = Camera::main();
    if (Camera* cam = _cam.get()) {
        Transform& camTransform = cam->transform();
        _initCamRotation = camTransform.localRotation();
        if (Transform* rig = camTransform.parent())
            _followScript = rig->gameObject().GetComponent<FollowTarget>();
        _initCamOffset = camTransform.localPosition();
        cam->fieldOfView = FOVMin;
    }
    SetShown(references.LoadingScreen, true);
    _vibrations = Prefs::GetInt(PLAYER_PREFS_VIBRATION, 1) != 0;
    _state = STATES::HOME;
}

void GameManager::Start() {
    SetShown(references.HomeCanvas, false);
    SetShown(references.GameCanvas, false);
    SetShown(references.OffscreenIndicatorCanvas, false);
    SetShown(references.OnscreenIndicatorCanvas, false);
    StartRoutine(MapLoadedCallback());
}

void GameManager::OnDestroy() {
    _tweenCam.Kill();
    if (Instance == this)
        Instance = nullptr;
}

Routine GameManager::MapLoadedCallback() {
    Console::Log("Map loaded callback");
    if (SpawnManager::Instance)
        SpawnManager::Instance->Init();
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    co_await WaitForSeconds{0.5f};
    if (HomeManager::Instance)
        HomeManager::Instance->Refresh();
    if (RankManager::Instance)
        RankManager::Instance->Init();
    if (HomeManager::Instance)
        HomeManager::Instance->CheckSkinUnlock();
    co_await WaitForEndOfFrame{};
    SetShown(references.LoadingScreen, false);
    SetShown(references.HomeCanvas, true);
    MinionManager& minions = *MinionManager::Instance;
    SetCameraZoomInit(minions.GetTeamSize(1));
    // The player's crowd stands still on the home screen until the first steering input.
    if (minions.GetNbTeam() > 0)
        for (const auto& data : minions.GetMinionsDatas(1))
            if (Rigidbody* rigid = data->rigid.get()) {
                rigid->SetVelocity(Vector3::zero());
                rigid->SetIsKinematic(true);
            }
}

void GameManager::GameStart() {
    if (!IsOnHome())
        return; // a match starts once per scene load
    SetShown(references.GameCanvas, true);
    Object::DestroyImmediate(references.CanvasSkin.get());
    Object::DestroyImmediate(references.CanvasDebug.get());
    Object::DestroyImmediate(references.HomeCanvas.get());
    SetShown(references.OffscreenIndicatorCanvas, true);
    SetShown(references.OnscreenIndicatorCanvas, true);
    if (_hideUI)
        if (GameObject* gameCanvas = references.GameCanvas.get())
            for (Transform* child : gameCanvas->transform().children())
                if (child->gameObject().name() != "Joystick")
                    child->gameObject().SetActive(false);
    MinionManager& minions = *MinionManager::Instance;
    minions.GenerateColors();
    if (UIManager::Instance)
        UIManager::Instance->UpdatePoints();
    _state = STATES::GAME;
    minions.InitAdditionalMinionsForIA();
    minions.StartVictimizationJob();
    if (_lockCamera)
        if (FollowTarget* follow = _followScript.get())
            follow->SetEnabled(false);
}

void GameManager::OnDead(const MinionBase& minion) {
    ++_deathCount;
    if (minion.GetTeamID() == 1)
        GameOver(true);
}

void GameManager::GameOver(bool dead) {
    // A leader may still die behind the end screens; the first end is the one that counts.
    if (_state == STATES::GAMEOVER)
        return;
    MinionManager& minions = *MinionManager::Instance;
    minions.SetFinalScoreList();
    minions.EnableOffscreenIndicator(false);
    _state = STATES::GAMEOVER;
    if (UIManager::Instance)
        _endGamePosition = UIManager::Instance->GameOver(dead);
    if (!_endGameFS)
        EndGameDataProcess(dead);
    SetShown(references.OffscreenIndicatorCanvas, false);
    SetShown(references.OnscreenIndicatorCanvas, false);
}

void GameManager::Reset() {
    if (_reseting)
        return;
    _reseting = true;
    StartRoutine(ResetProcess());
}

Routine GameManager::ResetProcess() {
    if (Camera* cam = _cam.get())
        cam->fieldOfView = FOVMin;
    SetShown(references.GameCanvas, false);
    SetShown(references.OffscreenIndicatorCanvas, false);
    SetShown(references.OnscreenIndicatorCanvas, false);
    SetShown(references.LoadingScreen, true);
    if (SpawnManager::Instance)
        if (MapInfo* map = SpawnManager::Instance->references.MapInfo.get())
            SetShown(map->Map, false);
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    Engine::Current().LoadScene(0);
}

// ---- camera follow and zoom ----

void GameManager::SetFollowCamTarget(GameObject& target) {
    if (FollowTarget* follow = _followScript.get())
        follow->SetTarget(&target);
}

GameManager::CameraPose GameManager::ZoomPose(int playerMinionCount) const {
    const float t = Mathf::Min(1.0f, static_cast<float>(playerMinionCount) / kFullZoomCrowd);
    const float a = DezoomCurve.Evaluate(t);
    return {Mathf::Lerp(FOVMin, FOVMax, a),
            Quaternion::Lerp(_initCamRotation, Quaternion::Euler(kZoomedOutEuler), a),
            Vector3::Lerp(_initCamOffset, kZoomedOutOffset, a)};
}

void GameManager::SetCameraZoomInit(int playerMinionCount) {
    Camera* cam = _cam.get();
    if (!cam)
        return;
    const CameraPose pose = ZoomPose(playerMinionCount);
    cam->fieldOfView = pose.fieldOfView;
    cam->transform().SetLocalRotation(pose.localRotation);
    cam->transform().SetLocalPosition(pose.localPosition);
}

void GameManager::SetCameraZoom(int playerMinionCount) {
    Camera* cam = _cam.get();
    if (!GameRunning() || !cam)
        return;
    const CameraPose pose = ZoomPose(playerMinionCount);
    _tweenCam.Kill();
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

float GameManager::FieldOfView() const {
    const Camera* cam = _cam.get();
    return cam ? cam->fieldOfView : FOVMin;
}

float GameManager::GetZoomRatio() const {
    if (FOVMax - FOVMin == 0)
        return 1;
    return Mathf::Min(1.0f, (FieldOfView() - FOVMin) / (FOVMax - FOVMin));
}

float GameManager::GetZoomCoef() const {
    return FieldOfView() / FOVMin;
}

// ---- end of the match ----

void GameManager::EndGameDataProcess(bool) {
    // Experience, best score, history and achievements are stored by the end-of-match
    // processing, which is not part of the game yet.
}

float GameManager::GetPlayerCheatSpeed() const {
    return BasePlayerSpeed * (1 + GetZoomRatio() * PlayerSpeedZoomCoeff);
}

void GameManager::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
}
