#pragma once
#include "platform/sdk/PublisherSdk.h"
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class Camera;
class CanvasGroup;
class Dropdown;
class InputField;
class Joystick;
class MeshRenderer;
class RectTransform;
class TeamId;

// The hidden test menu of the home screen: typed as the player's name, the access code
// opens it. Its changes last until the scene is reloaded; only the cohort it picks and its
// erasing of the saved data outlive that.
class DebugManager final : public SceneSingleton<DebugManager> {
public:
    struct EditorReferences {
        Ref<GameObject> testModeWindow;
        Ref<RectTransform> testModeMainPanel;
        Ref<CanvasGroup> testModeToggleDisplay;
        Ref<Camera> Cam; // its rig carries the follow component whose offset is edited
        Ref<InputField> textColorBackgroundTop;
        Ref<MeshRenderer> Ground;
        Ref<Dropdown> abTestDropDown;
        Ref<Joystick> joystick;
        Ref<InputField> textCamOffsetX;
        Ref<InputField> textCamOffsetY;
        Ref<InputField> textCamOffsetZ;
        Ref<InputField> textCamRotationX;
        Ref<InputField> textCamRotationY;
        Ref<InputField> textCamRotationZ;
        Ref<InputField> textCamSizeMin;
        Ref<InputField> textCamSizeMax;
        std::vector<Ref<GameObject>> MapElements;
        Ref<InputField> textAdditionalsMinions;
        // The frame-rate and tap-rate read-outs, shown once the menu is unlocked.
        Ref<GameObject> diagnostics;
    };

    static inline const std::string CohortDefault = PublisherSdk::ControlCohort;
    static inline const std::string PrefsCohort = PublisherSdk::CohortKey;

    EditorReferences references;

    // The name that opens the menu; compared, never shown or logged.
    void SetAccessCode(std::string code) { _accessCode = std::move(code); }
    bool TestModeEnabled() const { return _testModeEnabled; }
    bool IsShown() const { return _isShown; }

    // Opens the menu when str is the access code, letter case included, through the input
    // feed's testers' menu event; true then. Never in a replay, which has that event.
    bool CheckCheatCode(std::string_view str);
    void EnableTestMode();
    // The fields show the values they edit.
    void Init();

    void CALLBACK_BUTTON_ToggleDebugMode();
    void CALLBACK_EVENT_OnABTestGroupChanged(int group);
    void CALLBACK_TOGGLE_ToggleDisableEnemies(bool b);
    void CALLBACK_TOGGLE_UnableGreenScreen(bool b);
    void CALLBACK_TOGGLE_LockCamera(bool b);
    void CALLBACK_TOGGLE_ToggleDisableFeedback(bool b);
    void CALLBACK_TOGGLE_ToggleDisableCrown(bool b);
    void CALLBACK_TOGGLE_ToggleHideUI(bool b);
    void CALLBACK_TOGGLE_ToggleHidePlayer(bool b);
    void CALLBACK_TOGGLE_ToggleHidePseudos(bool b);
    void CALLBACK_TOGGLE_ToggleHideCounters(bool b);
    void CALLBACK_TOGGLE_ToggleForceCrownOnPlayer(bool b);
    void CALLBACK_TOGGLE_ToggleShowJoystick(bool b);
    void CALLBACK_BUTTON_ResetGame();
    void CALLBACK_TEXT_OnColorBackgroundTopChange();
    void CALLBACK_TEXT_OnCamOffsetXChange() { SetCamOffset(0, references.textCamOffsetX); }
    void CALLBACK_TEXT_OnCamOffsetYChange() { SetCamOffset(1, references.textCamOffsetY); }
    void CALLBACK_TEXT_OnCamOffsetZChange() { SetCamOffset(2, references.textCamOffsetZ); }
    void CALLBACK_TEXT_OnCamRotationXChange() { SetCamRotation(0, references.textCamRotationX); }
    void CALLBACK_TEXT_OnCamRotationYChange() { SetCamRotation(1, references.textCamRotationY); }
    void CALLBACK_TEXT_OnCamRotationZChange() { SetCamRotation(2, references.textCamRotationZ); }
    void CALLBACK_TEXT_OnCamSizeMinChange();
    void CALLBACK_TEXT_OnCamSizeMaxChange();
    void CALLBACK_TEXT_OnAdditionalMinionsChange();

private:
    void Awake() override;
    void Start() override;

    void RemoveBots() const;
    static void TurnTeamNeutral(TeamId team);
    void SetCamOffset(int axis, const Ref<InputField>& field);
    void SetCamRotation(int axis, const Ref<InputField>& field);
    void ShowPanel(bool shown);

    bool _testModeEnabled = false;
    bool _isShown = false;
    std::vector<std::string> _runningTests; // the publisher's, as the menu was unlocked
    std::string _accessCode;
};
