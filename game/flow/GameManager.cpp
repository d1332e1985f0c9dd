/*
 * Drives one scene load from the loading screen to the reload. Start-up prepares the map over
 * several frames and then reveals the home screen; GameStart and GameOver move MatchState on and
 * switch the canvases to match; Reset brings back the loading screen and loads the scene again.
 * Start-up and reload are each guarded by a flag that is never cleared, because the reload builds
 * a new controller. The end position has to be stored before the rewards are worked out from it.
 */
#include "game/flow/GameManager.h"

#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/MatchRewards.h"
#include "game/flow/MatchState.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapInfo.h"
#include "game/progress/HomeManager.h"
#include "game/progress/RankManager.h"
#include "game/spawn/SpawnManager.h"
#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PublisherSdk.h"

void GameManager::Awake() {
    Time::targetFrameRate = 30;
    Input::multiTouchEnabled = false;
    SetShown(references.LoadingScreen, true);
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
    // Set before the routine starts, so a second request finds it even while the first is still
    // waiting.
    _mapLoadedStarted = true;
    StartRoutine(MapLoadedCallback());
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
    // Looked up after the wait and used before the next one, so the raw pointer is not held across
    // a suspension.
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
    // The loading screen covers all the steps above and goes only when the home screen has been
    // refreshed and can take its place.
    SetShown(references.LoadingScreen, false);
    SetShown(references.HomeCanvas, true);
    MinionManager& minions = MinionManager::Get();
    CameraZoom::Get().SetCameraZoomInit(minions.GetTeamSize(TeamId::Player));
    MatchRewards::Get().ShowBanner();
    // The player's crowd stands still on the home screen until the first steering input.
    if (minions.GetNbTeam() > 0)
        for (const auto& data : minions.GetMinionsDatas(TeamId::Player))
            if (Rigidbody* rigid = data->rigid.get()) {
                // Clears the leftover motion, then makes the body kinematic so that forces and
                // collisions do not push it.
                rigid->SetVelocity(Vector3::zero());
                rigid->SetIsKinematic(true);
            }
}

void GameManager::GameStart() {
    MatchState& match = MatchState::Get();
    if (!match.IsOnHome())
        return; // a match starts once per scene load
    PublisherSdk::HideCrossPromo();
    SetShown(references.GameCanvas, true);
    // The state does not return to HOME in this scene load, so these canvases are destroyed rather
    // than hidden. The reload brings them back.
    Object::DestroyImmediate(references.CanvasSkin.get());
    Object::DestroyImmediate(references.CanvasDebug.get());
    Object::DestroyImmediate(references.HomeCanvas.get());
    SetShown(references.OffscreenIndicatorCanvas, true);
    SetShown(references.OnscreenIndicatorCanvas, true);
    // The canvas itself stays active because the joystick is one of its children. Only the
    // joystick's siblings are hidden.
    if (Tuning::Get().HideUI)
        if (GameObject* gameCanvas = references.GameCanvas.get())
            for (Transform* child : gameCanvas->transform().children())
                if (child->gameObject().name() != "Joystick")
                    child->gameObject().SetActive(false);
    MinionManager& minions = MinionManager::Get();
    minions.GenerateColors();
    if (hooks.MatchStarting)
        hooks.MatchStarting();
    // The MatchStarting hook above still sees HOME. From here GameRunning is true, so the match
    // timer counts and SetCameraZoom takes effect.
    match.Begin();
    PublisherSdk::GameStarted();
    minions.InitAdditionalMinionsForIA();
    minions.StartVictimizationJob();
    if (Tuning::Get().LockCamera)
        CameraZoom::Get().LockCamera();
}

void GameManager::OnDead(const MinionBase& minion) {
    // Counted before GameOver, so GetDeadRanking already includes the player's own death when the
    // end screens are shown.
    ++_deathCount;
    if (minion.GetTeamID() == TeamId::Player)
        GameOver(true);
}

void GameManager::GameOver(bool dead) {
    // A leader may still die behind the end screens; the first end is the one that counts.
    MatchState& match = MatchState::Get();
    if (match.IsGameOver())
        return;
    MinionManager& minions = MinionManager::Get();
    minions.SetFinalScoreList();
    minions.EnableOffscreenIndicator(false);
    // Ends the match before the hook runs, so a call to GameOver made from the end screens returns
    // at the check above.
    match.End();
    if (hooks.ShowEnd)
        _endGamePosition = hooks.ShowEnd(dead);
    if (!Tuning::Get().EndGameFS)
        MatchRewards::Get().EndGameDataProcess(dead);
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
    CameraZoom::Get().ResetFieldOfView();
    SetShown(references.GameCanvas, false);
    SetShown(references.OffscreenIndicatorCanvas, false);
    SetShown(references.OnscreenIndicatorCanvas, false);
    SetShown(references.LoadingScreen, true);
    if (const SpawnManager* spawner = SpawnManager::Find())
        if (MapInfo* map = spawner->references.MapInfo.get())
            SetShown(map->Map, false);
    // The loading screen was only just switched on. These frames let it be drawn before the scene
    // load begins.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    Engine::Current().LoadScene(0);
}

// Counted from the teams that played: a map with fewer spawn points than TeamCount holds fewer.
int GameManager::GetDeadRanking() const {
    const MinionManager* crowds = MinionManager::Find();
    const int teams = crowds ? crowds->GetNbTeam() : Tuning::Get().TeamCount;
    // With 8 teams the first leader to die gets 8 - 1 + 1 = 8, and the seventh gets 2. The death
    // being ranked must already be counted.
    return teams - _deathCount + 1;
}

void GameManager::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
}
