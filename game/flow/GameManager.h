#pragma once
#include <string>
#include <vector>

#include "game/content/TuningParameters.h"
#include "game/flow/STATES.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/tween/Sequence.h"

class Camera;
class FollowTarget;
class MinionBase;

// Runs the life of one scene load: start-up on the map, the match, its end and the reload.
// Also holds every tuning value and feature flag; other code reads them here when needed.
class GameManager final : public SceneSingleton<GameManager>, public TuningParameters {
public:
    struct EditorReferences {
        Ref<GameObject> HomeCanvas;
        Ref<GameObject> GameCanvas;
        Ref<GameObject> CanvasSkin;
        Ref<GameObject> CanvasDebug;
        Ref<GameObject> OffscreenIndicatorCanvas;
        Ref<GameObject> OnscreenIndicatorCanvas;
        Ref<GameObject> LoadingScreen;
    };

    static inline const std::string PLAYER_PREFS_VIBRATION = "PLAYER_PREFS_VIBRATION";

    GameManager() = default;
    // The values stored with the scene replace the initial ones.
    explicit GameManager(const TuningParameters& stored);

    // The tuning fields are those of TuningParameters.

    EditorReferences references;

    bool IsOnHome() const { return _state == STATES::HOME; }
    bool GameRunning() const { return _state == STATES::GAME; }
    bool IsGameOver() const { return _state == STATES::GAMEOVER; }
    STATES State() const { return _state; }
    int DeathCount() const { return _deathCount; }

    Routine MapLoadedCallback();
    // Starts the start-up routine, once per scene load whoever asks: the flow itself, or
    // the map catalogue once it has chosen the map.
    void StartMapLoadedCallback();
    void GameStart();
    void GameOver(bool dead);
    void OnDead(const MinionBase& minion);
    void Reset();
    // The banner sits below the game's own layout; nothing moves for it.
    void OnBannerDisplayed(float) {}

    // Camera follow and zoom.
    void SetFollowCamTarget(GameObject& target);
    void SetCameraZoomInit(int playerMinionCount);
    void SetCameraZoom(int playerMinionCount);
    float GetZoomRatio() const;
    float GetZoomCoef() const;

    // End of the match and the rewarded offers.
    void EndGameDataProcess(bool dead);
    // The analytics report of the match, sent once the result panel shows.
    void QuillboxGameEnd(int position);
    void InterstitialEndGame();
    void InterstitialBeforeEndGame(bool dead);
    void RewardedDoubleXP();
    void OnRewardedDoubleShown(bool shown);
    void RewardedAdditionalMinion();
    void OnRewardedAdditionalMinionShown(bool shown);
    // A short pulse, at most one per TimeBetweenHaptics.
    void Haptic();
    // Flips and stores the setting; returns the new one.
    bool SetVibration();
    bool Vibrations() const { return _vibrations; }
    // The place of a killed player: the first leader to die comes last.
    int GetDeadRanking() const;
    // The place the game-over screens gave the player (1 is first).
    int GetEndGamePosition() const { return _endGamePosition; }
    // The bots' ranks around the player's, in team order from team 2.
    std::vector<int> GetRandomRankForIA() const;
    float GetPlayerCheatSpeed() const;
    void SetBackgroundColor(const Color& color);
    Color GetBackgroundColor() const;

    bool HideUI() const { return _hideUI; }
    void SetHideUI(bool value) { _hideUI = value; }
    bool HidePlayer() const { return _hidePlayer; }
    void SetHidePlayer(bool value) { _hidePlayer = value; }
    bool HidePseudos() const { return _hidePseudos; }
    void SetHidePseudos(bool value) { _hidePseudos = value; }
    bool HideCounter() const { return _hideCounter; }
    void SetHideCounter(bool value) { _hideCounter = value; }
    bool ForceCrownOnPlayer() const { return _forceCrownOnPlayer; }
    void SetForceCrownOnPlayer(bool value) { _forceCrownOnPlayer = value; }
    bool CrownDisabled() const { return _crownDisabled; }
    void SetCrownDisabled(bool value) { _crownDisabled = value; }
    bool EnableFeedbacks() const { return _enableFeedbacks; }
    void SetEnableFeedbacks(bool value) { _enableFeedbacks = value; }
    bool LockCamera() const { return _lockCamera; }
    void SetLockCamera(bool value) { _lockCamera = value; }
    bool NoRV() const { return _noRV; }
    void SetNoRV(bool value) { _noRV = value; }
    bool OnlyGameOverRV() const { return _onlyGameOverRV; }
    void SetOnlyGameOverRV(bool value) { _onlyGameOverRV = value; }
    bool OnlyStartBiggerRV() const { return _onlyStartBiggerRV; }
    void SetOnlyStartBiggerRV(bool value) { _onlyStartBiggerRV = value; }
    bool SmoothRotation() const { return _smoothRotation; }
    void SetSmoothRotation(bool value) { _smoothRotation = value; }
    bool EndGameFS() const { return _endGameFS; }
    void SetEndGameFS(bool value) { _endGameFS = value; }
    bool InstaKill() const { return _instaKill; }
    void SetInstaKill(bool value) { _instaKill = value; }
    bool NoBanner() const { return _noBanner; }
    void SetNoBanner(bool value) { _noBanner = value; }
    bool RandomMaps() const { return _randomMaps; }
    void SetRandomMaps(bool value) { _randomMaps = value; }
    bool UnlockableMaps() const { return _unlockableMaps; }
    void SetUnlockableMaps(bool value) { _unlockableMaps = value; }
    bool SmartIA() const { return _smartIA; }
    void SetSmartIA(bool value) { _smartIA = value; }
    float IaSightWidth() const { return _iaSightWidth; }
    void SetIaSightWidth(float value) { _iaSightWidth = value; }
    bool ProgressiveIA() const { return _progressiveIA; }
    void SetProgressiveIA(bool value) { _progressiveIA = value; }
    int ProgressiveIANbGame() const { return _progressiveIANbGame; }
    void SetProgressiveIANbGame(int value) { _progressiveIANbGame = value; }
    const AnimationCurve& ProgressiveIANCurve() const { return _progressiveIACurve; }
    void SetProgressiveIANCurve(const AnimationCurve& value) { _progressiveIACurve = value; }

private:
    struct CameraPose {
        float fieldOfView;
        Quaternion localRotation;
        Vector3 localPosition;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine ResetProcess();
    void RecordHistory(bool won);
    CameraPose ZoomPose(int playerMinionCount) const;
    float FieldOfView() const;
    static void SetShown(const Ref<GameObject>& object, bool shown);

    bool _hideUI = false;
    bool _hidePlayer = false;
    bool _hidePseudos = false;
    bool _hideCounter = false;
    bool _forceCrownOnPlayer = false;
    bool _crownDisabled = false;
    bool _enableFeedbacks = true;
    bool _lockCamera = false;
    bool _noRV = false;
    bool _onlyGameOverRV = false;
    bool _onlyStartBiggerRV = false;
    bool _endGameFS = false;
    bool _instaKill = false;
    bool _noBanner = false;
    bool _randomMaps = false;
    bool _unlockableMaps = false;
    bool _smartIA = false;
    float _iaSightWidth = 0;
    bool _progressiveIA = false;
    int _progressiveIANbGame = 20;
    AnimationCurve _progressiveIACurve;

    STATES _state = STATES::HOME;
    bool _reseting = false;
    bool _mapLoadedStarted = false;
    int _deathCount = 0;

    Ref<Camera> _cam;
    Ref<FollowTarget> _followScript;
    Sequence _tweenCam;
    Quaternion _initCamRotation = Quaternion::identity();
    Vector3 _initCamOffset;

    int _xpEarned = 0;
    int _endGamePosition = 10;
    bool _vibrations = true;
    float _lastHapticTime = 0;
};
