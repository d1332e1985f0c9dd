/*
 * Runs the hidden test menu: checks the access code, opens and hides the menu, and turns each
 * control's change into a setting, a scene edit or a cohort choice. CheckCheatCode only posts an
 * input event; the opening itself is EnableTestMode, which activates the window and the read-outs,
 * keeps the running tests, fills the drop-down and lets Init fill the fields. From then on the
 * callbacks do the work, reading typed text through the references and writing mostly to Tuning.
 * Each reference is tested for null before use.
 */
#include "game/devtools/DebugManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/actors/IA.h"
#include "game/actors/MinionAgent.h"
#include "game/actors/Player.h"
#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/TeamId.h"
#include "game/devtools/MatchReplayer.h"
#include "game/features/FeatureManager.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/FollowTarget.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/Format.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace {
// Phones narrower than this see the panel at kNarrowScale.
constexpr float kNarrowAspect = 0.5f;
constexpr float kNarrowScale = 0.8f;
const Color kGreenScreen{0, 1, 0, 1};

// Takes as long whatever the texts hold, so that timing tells nothing of the code.
bool SameText(std::string_view a, std::string_view b) {
    const size_t length = std::max(a.size(), b.size());
    // Texts of unequal length count as different from the start. The loop alone would miss a
    // longer text whose extra characters are zeros, since the shorter one is padded with zeros.
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        // Differences are gathered with or, so one differing character anywhere keeps the result
        // nonzero: a against A leaves 0x61 ^ 0x41 = 0x20.
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}

// A whole text that reads as a finite number: a camera or a count of NaN is no setting.
template <class T> bool Parse(const std::string& text, T& value) {
    T parsed{};
    // from_chars has to stop exactly at the text's end: 12 passes, 12px stops at the p and is
    // refused, and so is 2.5 when T is int. It takes no leading space or plus sign either. value
    // is written only after every check, so on failure the caller keeps what it had.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(parsed)))
        return false;
    value = parsed;
    return true;
}

// The field's text as a number, when the field holds one.
template <class T> bool ReadField(const Ref<InputField>& field, T& value) {
    // An empty field means no value rather than zero, and leaves value as it was.
    const InputField* input = field.get();
    return input && !input->text().empty() && Parse(input->text(), value);
}

// The offset and rotation fields also wait while only a minus sign is typed.
bool ReadSignedField(const Ref<InputField>& field, float& value) {
    const InputField* input = field.get();
    return input && input->text() != "-" && ReadField(field, value);
}

// Fills a field from code without notifying its listeners, so that showing a value does not pass
// for a tester's edit.
void Show(const Ref<InputField>& field, const std::string& text) {
    if (InputField* input = field.get())
        input->SetTextWithoutNotify(text);
}

// Returns the component itself, so assigning to the result changes v. This lets one setter serve
// three fields; an index other than 0 or 1 gives z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
} // namespace

void DebugManager::Awake() {
    if (GameObject* window = references.testModeWindow.get())
        window->SetActive(false);
}

void DebugManager::Start() {
    // The aspect is width over height: 1080 by 2400 gives 0.45 and shrinks the panel to 0.8, while
    // 1080 by 1920 gives 0.5625 and leaves it at full size.
    const Camera* main = Camera::main();
    if (main && main->aspect() < kNarrowAspect)
        if (RectTransform* panel = references.testModeMainPanel.get())
            panel->transform().SetLocalScale(Vector3::one() * kNarrowScale);
}

// True tells the caller that str was the code and the event has been posted. Without an access
// code set the answer is false, or an empty name would match the empty code.
bool DebugManager::CheckCheatCode(std::string_view str) {
    // A replay opens the menu where its recording did, whatever code this machine has.
    if (_accessCode.empty() || MatchReplayer::Find() || !SameText(str, _accessCode))
        return false;
    // The opening is an input of its own, which a recording keeps in place of the code.
    InputFeed::Apply(InputEvent::TestersMenu());
    return true;
}

void DebugManager::EnableTestMode() {
    if (GameObject* window = references.testModeWindow.get())
        window->SetActive(true);
    transform().SetLocalScale(Vector3::one());
    if (GameObject* diagnostics = references.diagnostics.get())
        diagnostics->SetActive(true);
    _testModeEnabled = true;
    ShowPanel(true);
    // The list is kept because the drop-down later reports only a position, which
    // CALLBACK_EVENT_OnABTestGroupChanged looks up in it.
    _runningTests = PublisherSdk::GetRunningTests();
    if (Dropdown* dropdown = references.abTestDropDown.get()) {
        std::vector<std::string> options{"None"};
        options.insert(options.end(), _runningTests.begin(), _runningTests.end());
        dropdown->AddOptions(options);
        // The current group is taken as the empty name: "None" unless a test has no name.
        const auto unnamed = std::find(_runningTests.begin(), _runningTests.end(), "");
        // None comes first, so options run one ahead of the tests: the test at index 2 is option
        // 3.
        dropdown->SetValue(
            unnamed == _runningTests.end() ? 0 : 1 + static_cast<int>(unnamed - _runningTests.begin()));
    }
    Init();
}

// Reads back what is in force, so that each field starts from the value it would change. The
// offset comes from the FollowTarget found from the camera upward and the angles from the camera
// itself, the same places SetCamOffset and SetCamRotation write to.
void DebugManager::Init() {
    Show(references.textColorBackgroundTop,
         ColorUtility::ToHtmlStringRGB(CameraZoom::Get().GetBackgroundColor()));
    if (const Camera* cam = references.Cam.get()) {
        if (const FollowTarget* follow = cam->GetComponentInParent<FollowTarget>()) {
            Show(references.textCamOffsetX, ToString(follow->references.offset.x));
            Show(references.textCamOffsetY, ToString(follow->references.offset.y));
            Show(references.textCamOffsetZ, ToString(follow->references.offset.z));
        }
        const Vector3 euler = cam->transform().eulerAngles();
        Show(references.textCamRotationX, ToString(euler.x));
        Show(references.textCamRotationY, ToString(euler.y));
        Show(references.textCamRotationZ, ToString(euler.z));
    }
    Show(references.textCamSizeMin, ToString(Tuning::Get().FOVMin));
    Show(references.textCamSizeMax, ToString(Tuning::Get().FOVMax));
}

// Hides the panel alone. The window around it stays active, and with it the switch that brings the
// panel back.
void DebugManager::ShowPanel(bool shown) {
    _isShown = shown;
    if (RectTransform* panel = references.testModeMainPanel.get())
        panel->gameObject().SetActive(shown);
    if (CanvasGroup* display = references.testModeToggleDisplay.get())
        display->alpha = shown ? 1.0f : 0.0f;
}

void DebugManager::CALLBACK_BUTTON_ToggleDebugMode() {
    ShowPanel(!_isShown);
}

void DebugManager::CALLBACK_EVENT_OnABTestGroupChanged(int group) {
    // Both ends are valid: 0 is None and selects CohortDefault, and with three tests 3 selects
    // _runningTests[2].
    if (group < 0 || group > static_cast<int>(_runningTests.size()))
        return;
    FeatureManager::Get().SetCohort(group == 0 ? CohortDefault
                                               : _runningTests[static_cast<size_t>(group - 1)]);
}

void DebugManager::CALLBACK_TOGGLE_ToggleDisableEnemies(bool b) {
    if (b)
        RemoveBots();
    else
        Tuning::Get().Set("TeamCount", TeamId::MaxTeams);
}

// The bots' leaders and members walk on as neutral pedestrians.
void DebugManager::RemoveBots() const {
    Tuning::Get().Set("TeamCount", 1);
    const int teams = MinionManager::Get().GetNbTeam();
    // Counts from 2 up to and including the last id: with 8 teams, 2 to 8 turn neutral and team 1
    // is left alone.
    for (int id = 2; id <= teams; ++id)
        TurnTeamNeutral(TeamId(id));
}

// Loses the members first, then the leader, if there is one. The leader needs more: whichever of
// IA and Player it has is disabled, its arrow is hidden and its MinionAgent is activated, so that
// it is no longer steered as a leader when MinionLost is called on it.
void DebugManager::TurnTeamNeutral(TeamId team) {
    MinionManager& minions = MinionManager::Get();
    const MinionManager::TeamList members = minions.GetMinionsDatas(team);
    for (const auto& data : members)
        if (MinionBase* minion = data->minion.get())
            minion->MinionLost();
    MinionLeader* leader = minions.GetLeader(team);
    if (!leader)
        return;
    GameObject& unit = leader->gameObject();
    if (auto* bot = unit.GetComponent<IA>())
        bot->SetEnabled(false);
    if (auto* player = unit.GetComponent<Player>())
        player->SetEnabled(false);
    if (UIManager* ui = UIManager::Find())
        ui->SetArrow(team, false);
    if (auto* agent = unit.GetComponent<MinionAgent>()) {
        agent->SetEnabled(true);
        agent->EnableOnStart(false);
        agent->Active();
    }
    if (auto* minion = unit.GetComponent<MinionBase>())
        minion->MinionLost();
}

void DebugManager::CALLBACK_TOGGLE_UnableGreenScreen(bool) {
    if (MeshRenderer* ground = references.Ground.get()) {
        MaterialPropertyBlock block;
        // The current block is read first, so that only the colour changes and other overrides in
        // it survive the write back.
        ground->GetPropertyBlock(block);
        block.SetColor(kGreenScreen);
        ground->SetPropertyBlock(block);
        ground->material().color = kGreenScreen;
    }
    if (Camera* main = Camera::main())
        main->backgroundColor = kGreenScreen;
    for (const Ref<GameObject>& element : references.MapElements)
        if (GameObject* object = element.get())
            object->SetActive(false);
}

void DebugManager::CALLBACK_TOGGLE_LockCamera(bool) {
    Tuning::Get().Set("LockCamera", true);
}

void DebugManager::CALLBACK_TOGGLE_ToggleDisableFeedback(bool b) {
    // The control is worded as a ban and the setting as a permission, hence the negation.
    Tuning::Get().Set("EnableFeedbacks", !b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleDisableCrown(bool b) {
    Tuning::Get().Set("CrownDisabled", b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleHideUI(bool b) {
    Tuning::Get().Set("HideUI", b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleHidePlayer(bool b) {
    Tuning::Get().Set("HidePlayer", b);
    if (MinionLeader* leader = MinionManager::Get().GetLeader(TeamId::Player))
        if (auto* renderer = leader->GetComponentInChildren<MeshRenderer>())
            renderer->SetEnabled(false);
}

void DebugManager::CALLBACK_TOGGLE_ToggleHidePseudos(bool b) {
    Tuning::Get().Set("HidePseudos", b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleHideCounters(bool b) {
    Tuning::Get().Set("HideCounter", b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleForceCrownOnPlayer(bool b) {
    Tuning::Get().Set("ForceCrownOnPlayer", b);
}

void DebugManager::CALLBACK_TOGGLE_ToggleShowJoystick(bool b) {
    if (Joystick* joystick = references.joystick.get())
        joystick->HideOnRelease = b;
}

void DebugManager::CALLBACK_BUTTON_ResetGame() {
    // Erased before the load, so that scene 0 starts up without the old data.
    Prefs::DeleteAll();
    Engine::Current().LoadScene(0);
}

// The field holds the digits without the #, as Init shows them, so the sign is put in front before
// parsing: 00FF00 is read as #00FF00.
void DebugManager::CALLBACK_TEXT_OnColorBackgroundTopChange() {
    const InputField* field = references.textColorBackgroundTop.get();
    Color color{0, 0, 0, 0}; // what a text that is no colour gives
    if (field)
        ColorUtility::TryParseHtmlString("#" + field->text(), color);
    CameraZoom::Get().SetBackgroundColor(color);
}

// Changes one component of the live offset and keeps the other two. A missing camera, a missing
// FollowTarget or unreadable text leaves the offset as it is.
void DebugManager::SetCamOffset(int axis, const Ref<InputField>& field) {
    float value = 0;
    const Camera* cam = references.Cam.get();
    FollowTarget* follow = cam ? cam->GetComponentInParent<FollowTarget>() : nullptr;
    if (follow && ReadSignedField(field, value))
        Axis(follow->references.offset, axis) = value;
}

void DebugManager::SetCamRotation(int axis, const Ref<InputField>& field) {
    float value = 0;
    Camera* cam = references.Cam.get();
    if (!cam || !ReadSignedField(field, value))
        return;
    // Angles are set as a whole, so the current ones are read and one is replaced: 45 typed for X
    // turns 30, 180, 0 into 45, 180, 0.
    Vector3 euler = cam->transform().eulerAngles();
    Axis(euler, axis) = value;
    cam->transform().SetEulerAngles(euler);
}

void DebugManager::CALLBACK_TEXT_OnCamSizeMinChange() {
    float value = 0;
    // The order matters: Set runs only on a number that was read, and the camera changes only when
    // Set reports success.
    if (!ReadField(references.textCamSizeMin, value) || !Tuning::Get().Set("FOVMin", value))
        return;
    if (Camera* main = Camera::main())
        main->fieldOfView = value;
}

void DebugManager::CALLBACK_TEXT_OnCamSizeMaxChange() {
    float value = 0;
    // Only the setting is written here; unlike the minimum, the maximum is not applied to the main
    // camera.
    if (ReadField(references.textCamSizeMax, value))
        Tuning::Get().Set("FOVMax", value);
}

void DebugManager::CALLBACK_TEXT_OnAdditionalMinionsChange() {
    int count = 0;
    MinionLeader* leader = MinionManager::Get().GetLeader(TeamId::Player);
    // The leader is tested first because its transform is passed on. The count is an int: 3 is
    // passed on, while 2.5 is refused and spawns nothing.
    if (leader && ReadField(references.textAdditionalsMinions, count))
        SpawnManager::Get().SpawnAdditionalMinionsForTeam(count, TeamId::Player, leader->transform(), false);
}
