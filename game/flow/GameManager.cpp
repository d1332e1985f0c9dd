#include "game/flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/content/PrefsKeys.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/FollowTarget.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapInfo.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/skins/InventoryManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/VibrationUtils.h"
#include "platform/core/Console.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kFullZoomCrowd = 1500;
constexpr float kZoomSeconds = 0.25f;
const Vector3 kZoomedOutOffset{0, -30, -36};
const Vector3 kZoomedOutEuler{-40, 0, 0};
constexpr int kMaxRank = 14;
// The first six bots are drawn around the player's rank by a fixed pattern.
constexpr int kPatternBots = 6;

// The SDK answers when its advert is over, possibly after this scene is gone; an answer
// for a destroyed controller is dropped.
template <class... Args>
std::function<void(Args...)> WhileAlive(GameManager& game, void (GameManager::*handler)(Args...)) {
    return [self = Ref<GameManager>(&game), handler](Args... args) {
        if (GameManager* live = self.get())
            (live->*handler)(args...);
    };
}

int PlayerRank() {
    const RankManager* ranks = RankManager::Find();
    return ranks ? ranks->GetPlayerRank() : 0;
}
} // namespace

GameManager::GameManager(const TuningParameters& stored) : TuningParameters(stored) {}

void GameManager::Awake() {
    Time::targetFrameRate = 30;
    Input::multiTouchEnabled = false;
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
    Analytics::Initialize();
    SetShown(references.HomeCanvas, false);
    SetShown(references.GameCanvas, false);
    SetShown(references.OffscreenIndicatorCanvas, false);
    SetShown(references.OnscreenIndicatorCanvas, false);
    // With selectable maps the catalogue starts it on the map it restores.
    if (!LevelMapsManager::ChoosesStartMap())
        StartMapLoadedCallback();
}

void GameManager::StartMapLoadedCallback() {
    if (_mapLoadedStarted)
        return;
    _mapLoadedStarted = true;
    StartRoutine(MapLoadedCallback());
}

void GameManager::OnDestroy() {
    _tweenCam.Kill();
}

Routine GameManager::MapLoadedCallback() {
    Console::Log("Map loaded callback");
    if (SpawnManager* spawner = SpawnManager::Find())
        spawner->Init();
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    // Again, once whatever the map's objects did in their first frames has settled.
    if (Pathfinder* paths = Pathfinder::Find())
        paths->Scan();
    co_await WaitForSeconds{0.5f};
    HomeManager* home = HomeManager::Find();
    if (home)
        home->Refresh();
    if (RankManager* ranks = RankManager::Find())
        ranks->Init();
    if (home) {
        home->CheckSkinUnlock();
        home->CheckMapUnlock();
    }
    co_await WaitForEndOfFrame{};
    SetShown(references.LoadingScreen, false);
    SetShown(references.HomeCanvas, true);
    MinionManager& minions = MinionManager::Get();
    SetCameraZoomInit(minions.GetTeamSize(TeamId::Player));
    if (!_noBanner)
        PublisherSdk::ShowBanner(WhileAlive(*this, &GameManager::OnBannerDisplayed));
    // The player's crowd stands still on the home screen until the first steering input.
    if (minions.GetNbTeam() > 0)
        for (const auto& data : minions.GetMinionsDatas(TeamId::Player))
            if (Rigidbody* rigid = data->rigid.get()) {
                rigid->SetVelocity(Vector3::zero());
                rigid->SetIsKinematic(true);
            }
}

void GameManager::GameStart() {
    if (!IsOnHome())
        return; // a match starts once per scene load
    PublisherSdk::HideCrossPromo();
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
    MinionManager& minions = MinionManager::Get();
    minions.GenerateColors();
    if (UIManager* ui = UIManager::Find())
        ui->UpdatePoints();
    _state = STATES::GAME;
    PublisherSdk::GameStarted();
    minions.InitAdditionalMinionsForIA();
    minions.StartVictimizationJob();
    if (_lockCamera)
        if (FollowTarget* follow = _followScript.get())
            follow->SetEnabled(false);
}

void GameManager::OnDead(const MinionBase& minion) {
    ++_deathCount;
    if (minion.GetTeamID() == TeamId::Player)
        GameOver(true);
}

void GameManager::GameOver(bool dead) {
    // A leader may still die behind the end screens; the first end is the one that counts.
    if (_state == STATES::GAMEOVER)
        return;
    MinionManager& minions = MinionManager::Get();
    minions.SetFinalScoreList();
    minions.EnableOffscreenIndicator(false);
    _state = STATES::GAMEOVER;
    if (UIManager* ui = UIManager::Find())
        _endGamePosition = ui->GameOver(dead);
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
    if (const SpawnManager* spawner = SpawnManager::Find())
        if (MapInfo* map = spawner->references.MapInfo.get())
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
    const float crowd = static_cast<float>(playerMinionCount);
    const float t = Mathf::Min(1.0f, crowd / kFullZoomCrowd);
    const float a = DezoomCurve.Evaluate(t);
    // On a map that holds more units, a crowd past the full zoom's keeps the camera going
    // back along its line of sight as far as the crowd's width grows, up to the map's count.
    const SpawnManager* spawner = SpawnManager::Find();
    const float mapCount = spawner ? static_cast<float>(spawner->population.nbMinionMax) : kFullZoomCrowd;
    const float back = std::sqrt(Mathf::Max(1.0f, Mathf::Min(crowd, mapCount) / kFullZoomCrowd));
    return {Mathf::Lerp(FOVMin, FOVMax, a),
            Quaternion::Lerp(_initCamRotation, Quaternion::Euler(kZoomedOutEuler), a),
            Vector3::Lerp(_initCamOffset, kZoomedOutOffset, a) * back};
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

void GameManager::EndGameDataProcess(bool dead) {
    const int position = _endGamePosition;
    _xpEarned = RankManager::GetXpFromPosition(position);
    const int followers = MinionManager::Get().GetTeamSize(TeamId::Player);
    if (PlayerData* profile = PlayerData::Find()) {
        profile->IncrementPlayerXp(_xpEarned);
        profile->SetBestScore(followers + 1); // the leader counts
    }
    if (AchievementManager* achievements = AchievementManager::Find()) {
        if (followers == 0 && !dead)
            achievements->SetPersistentData(AchievementKeys::FinishGameAlone, 1, true);
        const UIManager* ui = UIManager::Find();
        const int kills = ui ? ui->Kill() : 0;
        if (!dead && position == 1 && kills == 0)
            achievements->SetPersistentData(AchievementKeys::FinishFirstWithoutKill, 1, true);
    }
    if (_progressiveIA)
        RecordHistory(position == 1);
}

// The bots read the last matches, newest first, when they adapt to the player.
void GameManager::RecordHistory(bool won) {
    for (int slot = PrefsKeys::HISTORY_SCORE_COUNT; slot > 1; --slot)
        Prefs::SetInt(PrefsKeys::HistoryScore(slot), Prefs::GetInt(PrefsKeys::HistoryScore(slot - 1), 0));
    Prefs::SetInt(PrefsKeys::HistoryScore(1), won ? 1 : -1);
}

void GameManager::QuillboxGameEnd(int position) {
    const int score = MinionManager::Get().GetTeamSize(TeamId::Player);
    const int rank = PlayerRank();
    const std::string skin = InventoryManager::Get().GetSkinForTeam(TeamId::Player).Id;
    PublisherSdk::GameFinished(
        true, score,
        {{"Level", rank}, {"Score", score}, {"Position", position}, {"Skin", skin}, {"Rank", rank}});
    if (AchievementManager* achievements = AchievementManager::Find())
        achievements->IncrementPersistentData(AchievementKeys::GamePlayed, 1);
}

void GameManager::InterstitialEndGame() {
    PublisherSdk::ShowInterstitial(WhileAlive(*this, &GameManager::Reset));
}

void GameManager::InterstitialBeforeEndGame(bool) {
    PublisherSdk::ShowInterstitial(nullptr);
}

void GameManager::RewardedDoubleXP() {
    PublisherSdk::ShowRewardedVideo(WhileAlive(*this, &GameManager::OnRewardedDoubleShown));
}

void GameManager::OnRewardedDoubleShown(bool shown) {
    if (shown) {
        if (PlayerData* profile = PlayerData::Find())
            profile->IncrementPlayerXp(_xpEarned);
        PublisherSdk::TrackCustomEvent("RV Shown - Reward");
    }
    Reset();
}

void GameManager::RewardedAdditionalMinion() {
    PublisherSdk::ShowRewardedVideo(WhileAlive(*this, &GameManager::OnRewardedAdditionalMinionShown));
}

void GameManager::OnRewardedAdditionalMinionShown(bool shown) {
    if (!shown)
        return;
    if (SpawnManager* spawner = SpawnManager::Find())
        spawner->SpawnPlayerAdditionalFromRV(RVAdditionalMinionCount);
    PublisherSdk::TrackCustomEvent("RV Shown - Additional");
}

void GameManager::Haptic() {
    if (!_vibrations || Time::time <= _lastHapticTime + TimeBetweenHaptics)
        return;
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::ExtraSmall);
    _lastHapticTime = Time::time;
}

bool GameManager::SetVibration() {
    _vibrations = !_vibrations;
    Prefs::SetInt(PLAYER_PREFS_VIBRATION, _vibrations ? 1 : 0);
    return _vibrations;
}

// Counted from the teams that played: a map with fewer spawn points than TeamCount holds fewer.
int GameManager::GetDeadRanking() const {
    const MinionManager* crowds = MinionManager::Find();
    const int teams = crowds ? crowds->GetNbTeam() : TeamCount;
    return teams - _deathCount + 1;
}

std::vector<int> GameManager::GetRandomRankForIA() const {
    const int a = PlayerRank();
    const int below = std::max(0, a - 1);
    const int above = std::min(kMaxRank, a + 1);
    std::vector<int> ranks{a, a, below, below, above, above};
    const int drawnBots = TeamCount - 1 - kPatternBots; // one team is the player's
    for (int i = 0; i < drawnBots; ++i) {
        const int sign = Random::Range(0, 2) == 0 ? -1 : 1;
        const int step = Random::Range(0, 3);
        ranks.push_back(std::clamp(a + sign * step, 0, kMaxRank));
    }
    return ranks;
}

float GameManager::GetPlayerCheatSpeed() const {
    return BasePlayerSpeed * (1 + GetZoomRatio() * PlayerSpeedZoomCoeff);
}

void GameManager::SetBackgroundColor(const Color& color) {
    if (Camera* cam = _cam.get())
        cam->backgroundColor = color;
}

Color GameManager::GetBackgroundColor() const {
    const Camera* cam = _cam.get();
    return cam ? cam->backgroundColor : Color{};
}

void GameManager::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
}
