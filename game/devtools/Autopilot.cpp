#include "game/devtools/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/crowd/GameLayer.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/devtools/AutopilotSteering.h"
#include "game/devtools/ScreenButtons.h"
#include "game/flow/MatchState.h"
#include "game/maps/LevelMapsManager.h"
#include "game/progress/HomeManager.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/MapScreenBuilder.h"
#include "game/ui/MapUIManager.h"
#include "game/ui/SettingsScreenBuilder.h"
#include "game/ui/SkinScreenBuilder.h"
#include "game/ui/SkinUIManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapSlot.h"
#include "game/ui/UISkinSlot.h"
#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {
// The leader's body is about this far above the ground (height grows toward -z).
constexpr float kBodyHeight = -0.5f;
// Turns tried, in degrees, when a building stands in the way: the nearer ones first.
constexpr std::array<float, 8> kDetours{30, -30, 60, -60, 90, -90, 135, -135};

Vector3 OnGround(const Vector2& point) {
    return {point.x, point.y, kBodyHeight};
}

Vector2 Rotated(const Vector2& v, float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool OnScreen(const Camera& camera, const Vector2& point) {
    const Vector3 screen = camera.WorldToScreenPoint(OnGround(point));
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Screen::width) &&
           screen.y <= static_cast<float>(Screen::height);
}

bool Blocked(const Vector2& from, const Vector2& heading) {
    return !Physics::RaycastAll(OnGround(from), {heading.x, heading.y, 0}, Autopilot::LookAhead,
                                {GameLayer::Obstacle})
                .empty();
}

// The first way near the wanted one that no building blocks; the wanted one when all are.
Vector2 AroundBuildings(const Vector2& from, const Vector2& heading) {
    if (!Blocked(from, heading))
        return heading;
    for (const float turn : kDetours)
        if (const Vector2 detour = Rotated(heading, turn); !Blocked(from, detour))
            return detour;
    return heading;
}

// The button that closes one of the home screen's pop-ups.
bool IsPopUpButton(const Button& button) {
    const HomeManager* home = HomeManager::Find();
    if (!home)
        return false;
    const HomeManager::EditorReferences& r = home->references;
    return &button == r.RankUpButton.get() || &button == r.SkinUnlockButton.get() ||
           &button == r.MapUnlockButton.get();
}

const ScreenButtons::Target* Named(const std::vector<ScreenButtons::Target>& targets, const char* name) {
    for (const ScreenButtons::Target& target : targets)
        if (target.button->gameObject().name() == name)
            return &target;
    return nullptr;
}

// The skin screen's cells that can be pressed now, with whether their skin is unlocked.
struct Cell {
    const ScreenButtons::Target* target;
    std::string skinId;
    bool unlocked;
};

std::vector<Cell> SkinCells(const std::vector<ScreenButtons::Target>& targets) {
    std::vector<Cell> cells;
    const InventoryManager* inventory = InventoryManager::Find();
    for (const ScreenButtons::Target& target : targets)
        if (const UISkinSlot* slot = target.button->GetComponentInParent<UISkinSlot>();
            slot && !slot->ShouldBeEmpty && inventory)
            if (const Skin* skin = inventory->GetSkin(slot->skin().Id))
                cells.push_back({&target, skin->Id, skin->Unlocked});
    return cells;
}

// The map screen's own buttons: its slots, select and back.
std::vector<ScreenButtons::Target> OnMapScreen(const std::vector<ScreenButtons::Target>& targets) {
    std::vector<ScreenButtons::Target> own;
    for (const ScreenButtons::Target& target : targets)
        if (target.button->GetComponentInParent<MapUIManager>())
            own.push_back(target);
    return own;
}

const ScreenButtons::Target* MapSlot(const std::vector<ScreenButtons::Target>& targets,
                                     const std::string& map) {
    for (const ScreenButtons::Target& target : targets)
        if (const UIMapSlot* slot = target.button->GetComponentInParent<UIMapSlot>();
            slot && slot->AssetName() == map)
            return &target;
    return nullptr;
}

// Turns the mouse wheel a notch over the map list toward the map's slot; false when the list
// holds no such slot.
bool ScrollToward(const std::string& map) {
    const MapUIManager* screen = MapUIManager::Find();
    const RectTransform* content = screen ? screen->references.Content.get() : nullptr;
    const Transform* viewport = content ? content->transform().parent() : nullptr;
    const auto* view = viewport ? viewport->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!view)
        return false;
    for (const UIMapSlot* slot : content->GetComponentsInChildren<UIMapSlot>())
        if (const auto* rect = slot->GetComponent<RectTransform>(); rect && slot->AssetName() == map) {
            const Rect shown = view->screenRect();
            const int notches = rect->screenRect().center().y < shown.center().y ? -1 : 1;
            Console::Log("autopilot: turns the wheel toward " + map);
            InputFeed::Apply(InputEvent::Wheel(shown.center(), notches));
            return true;
        }
    return false;
}

// A downloaded map can be shown once its bundle has arrived.
bool MapArrived(const std::string& map) {
    const LevelMapsManager* maps = LevelMapsManager::Find();
    if (!maps)
        return false;
    const std::vector<Ref<GameObject>>& list = maps->references.MapList;
    return std::any_of(list.begin(), list.end(),
                       [&map](const Ref<GameObject>& object) { return object && object->name() == map; });
}

// A player with a single skin has nothing to choose.
bool HasSkinsToChoose() {
    const InventoryManager* inventory = InventoryManager::Find();
    return inventory && inventory->GetPlayerSkinList().size() > 1;
}

AutopilotSteering::Sight Look(const MinionManager& crowds, const Camera* camera) {
    AutopilotSteering::Sight sight;
    sight.self = crowds.GetLeaderPosition(TeamId::Player);
    sight.selfSize = crowds.GetTeamSize(TeamId::Player);
    // The other leaders show on screen or as arrows at its edge.
    for (int slot = TeamId::Player.slot() + 1; slot < crowds.GetNbTeam(); ++slot) {
        const TeamId team = TeamId::FromSlot(slot);
        if (const MinionLeader* leader = crowds.GetLeader(team); leader && !leader->IsDead())
            sight.crowds.push_back({crowds.GetLeaderPosition(team), crowds.GetTeamSize(team)});
    }
    for (const Collider* collider :
         Physics::OverlapCircle2D(sight.self, Autopilot::SightRadius, {GameLayer::Minion})) {
        const MinionBase* unit = collider->GetComponentInParent<MinionBase>();
        if (!unit || unit->GetTeamID() != TeamId::Neutral || unit->IsLeader())
            continue;
        const Vector3 at = unit->transform().position();
        if (!camera || OnScreen(*camera, {at.x, at.y}))
            sight.neutrals.push_back({at.x, at.y});
    }
    return sight;
}
} // namespace

void Autopilot::Update() {
    if (Engine::Current().sceneLoads() != _seenLoads) {
        _seenLoads = Engine::Current().sceneLoads();
        OnSceneLoaded();
    }
    NoteWhatShows();
    if (HoldingTap()) {
        if (_tapWithinWait)
            _waited += Time::deltaTime;
        return;
    }
    if (CloseAdvert())
        return;
    // The autopilot rides over whatever scene runs; it plays only where there is a game.
    const MatchState* match = MatchState::Find();
    if (!match)
        return;
    if (match->IsOnHome())
        OnHome();
    else if (match->GameRunning())
        Steer();
    else if (match->IsGameOver())
        PressGameOverButton();
}

void Autopilot::OnSceneLoaded() {
    if (_tapPoint)
        InputFeed::Apply(InputEvent::InterfaceRelease(*_tapPoint));
    _tapPoint.reset();
    _tapWithinWait = false;
    _settingsVisited = false;
    _inSettings = false;
    _skinVisit = SkinVisit::NotYet;
    _waited = 0;
    _advertShown = 0;
    _sinceDecision = DecisionSeconds;
    _heading = {0, 1};
}

// What a tester would note when it comes up, with the game time: tests look for these
// lines to find the frames that show them.
void Autopilot::NoteWhatShows() {
    const UIManager* ui = UIManager::Find();
    const MatchState* match = MatchState::Find();
    if (const HomeManager* home = HomeManager::Find(); home && match && match->IsOnHome()) {
        const GameObject* rankUp = home->references.RankUpObject.get();
        Note(_seesRankUp, rankUp && rankUp->activeInHierarchy(), "the rank-up pop-up");
        const SkinUIManager* skins = SkinUIManager::Find();
        const GameObject* mission = skins ? skins->references.MissionDisplay.get() : nullptr;
        Note(_seesLockedSkin, mission && mission->activeInHierarchy(), "a locked skin on the skin screen");
    }
    if (!ui || !match || match->IsOnHome())
        return;
    const UIManager::EditorReferences& screens = ui->references;
    const UIKillNotification* ribbon = screens.KillNotification.get();
    const GameObject* killed = screens.gameOver.GameOverDead.get();
    const Canvas* banner = screens.SkinPopUpCanvas.get();
    Note(_seesKillRibbon, ribbon && ribbon->IsDisplayed(), "the kill ribbon");
    Note(_seesKilledPopUp, killed && killed->activeInHierarchy(), "the killed pop-up");
    Note(_seesSkinBanner, banner && banner->isActiveAndEnabled(), "the skin banner");
}

// At the run's time, which --screenshot takes.
void Autopilot::Note(bool& seen, bool showing, const char* what) {
    if (showing && !seen) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(Time::runTime));
        Console::Log(std::string("autopilot: sees ") + what + " at " + seconds + " s");
    }
    seen = showing;
}

// A press in progress: released after a few frames, as a finger lifts.
bool Autopilot::HoldingTap() {
    if (!_tapPoint)
        return false;
    if (--_tapFramesLeft <= 0) {
        InputFeed::Apply(InputEvent::InterfaceRelease(*_tapPoint));
        _tapPoint.reset();
    }
    return true;
}

// A tap on the advert once it has shown a moment.
bool Autopilot::CloseAdvert() {
    if (!PublisherSdk::CurrentAdvert()) {
        _advertShown = 0;
        return false;
    }
    _advertShown += Time::deltaTime;
    if (_advertShown >= AdvertTapSeconds) {
        InputFeed::Apply(InputEvent::CloseAdvert());
        _advertShown = 0;
    }
    return true;
}

// The pop-ups after a match come first, one by one; then Play once the screen has settled.
void Autopilot::OnHome() {
    const std::vector<ScreenButtons::Target> targets = ScreenButtons::Pressable();
    for (const ScreenButtons::Target& target : targets)
        if (IsPopUpButton(*target.button))
            return TapAfter(target, PopUpWaitSeconds);
    if (VisitSettings(targets) || VisitMaps(targets) || VisitSkins(targets))
        return;
    for (const ScreenButtons::Target& target : targets)
        if (target.button->gameObject().name() == HomeScreenBuilder::PlayButtonName)
            return TapAfter(target, HomeWaitSeconds);
    // A pop-up on its way in or out: the screen has not settled.
    _waited = 0;
}

// Early in the wait for Play it opens the settings panel, and closes it a moment later; the
// wait runs on meanwhile, so Play is tapped at the same frame as without the visit.
bool Autopilot::VisitSettings(const std::vector<ScreenButtons::Target>& targets) {
    const auto named = [&targets](const char* name) -> const ScreenButtons::Target* {
        for (const ScreenButtons::Target& target : targets)
            if (target.button->gameObject().name() == name)
                return &target;
        return nullptr;
    };
    if (_inSettings) {
        if (const ScreenButtons::Target* close = named(SettingsScreenBuilder::CloseButtonName)) {
            _waited += Time::deltaTime;
            if (_waited >= SettingsCloseSeconds) {
                _inSettings = false;
                TapWithinWait(*close);
            }
            return true;
        }
        _inSettings = false; // the button opened no panel here
    }
    const ScreenButtons::Target* open = named(SettingsScreenBuilder::OpenButtonName);
    if (_settingsVisited || !open || !named(HomeScreenBuilder::PlayButtonName) ||
        _waited + Time::deltaTime < SettingsOpenSeconds)
        return false;
    _waited += Time::deltaTime;
    _settingsVisited = _inSettings = true;
    TapWithinWait(*open);
    return true;
}

// After the settings visit, before the skin visit.
bool Autopilot::VisitMaps(const std::vector<ScreenButtons::Target>& targets) {
    if (mapToChoose.empty() || _mapVisit == MapVisit::Done || !_settingsVisited || _inSettings)
        return false;
    _waited += Time::deltaTime;
    if (_mapVisit != MapVisit::NotYet) {
        if (_waited >= SkinStepSeconds && !MapStep(OnMapScreen(targets)))
            _mapVisit = MapVisit::Done;
        return true;
    }
    const ScreenButtons::Target* open = Named(targets, MapScreenBuilder::OpenButtonName);
    // Not while a pop-up covers the screen.
    if (!open || !Named(targets, HomeScreenBuilder::PlayButtonName))
        return false;
    if (!MapArrived(mapToChoose)) {
        if (_waited < MapArrivalSeconds)
            return true;
        Console::Error("autopilot: the map " + mapToChoose + " has not arrived; it plays on this one");
        _mapVisit = MapVisit::Done;
        return false;
    }
    Tap(*open->button, open->point);
    _mapVisit = MapVisit::Opened;
    return true;
}

// Presses the map, then selects it; goes back when it cannot be selected (locked, or the
// one shown already).
bool Autopilot::MapStep(const std::vector<ScreenButtons::Target>& targets) {
    if (_mapVisit == MapVisit::Opened) {
        if (const ScreenButtons::Target* slot = MapSlot(targets, mapToChoose)) {
            _mapVisit = MapVisit::Pressed;
            Tap(*slot->button, slot->point);
            return true;
        }
        // Out of view: the list scrolls a row at a time, as far as it has rows.
        if (_mapScrolls < MapScrollLimit && ScrollToward(mapToChoose)) {
            ++_mapScrolls;
            _waited = 0;
            return true;
        }
        _mapVisit = MapVisit::Pressed;
    }
    if (_mapVisit != MapVisit::Pressed)
        return false;
    _mapVisit = MapVisit::Done;
    const ScreenButtons::Target* select = Named(targets, MapScreenBuilder::SelectButtonName);
    const ScreenButtons::Target* back = Named(targets, MapScreenBuilder::BackButtonName);
    if (const ScreenButtons::Target* leave = select ? select : back)
        Tap(*leave->button, leave->point);
    return true;
}

// After the settings and map visits, before Play.
bool Autopilot::VisitSkins(const std::vector<ScreenButtons::Target>& targets) {
    if (_skinVisit == SkinVisit::Done || !_settingsVisited || _inSettings ||
        (!mapToChoose.empty() && _mapVisit != MapVisit::Done))
        return false;
    if (_skinVisit == SkinVisit::NotYet) {
        const ScreenButtons::Target* open = Named(targets, SkinScreenBuilder::OpenButtonName);
        // Not while a pop-up covers the screen.
        if (!HasSkinsToChoose() || !open || !Named(targets, HomeScreenBuilder::PlayButtonName))
            return false;
        Tap(*open->button, open->point);
        _skinVisit = SkinVisit::Opened;
        return true;
    }
    _waited += Time::deltaTime;
    if (_waited >= SkinStepSeconds && !SkinStep(targets))
        _skinVisit = SkinVisit::Done;
    return true;
}

// Looks at a locked skin, then picks the last unlocked skin it sees that is not the one
// selected and selects it; with none to pick it goes back.
bool Autopilot::SkinStep(const std::vector<ScreenButtons::Target>& targets) {
    const SkinUIManager* screen = SkinUIManager::Find();
    if (!screen)
        return false;
    const std::vector<Cell> cells = SkinCells(targets);
    const auto tap = [this](const ScreenButtons::Target& target) { Tap(*target.button, target.point); };
    switch (_skinVisit) {
    case SkinVisit::Opened: {
        _skinVisit = SkinVisit::Previewed;
        const auto locked =
            std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return !c.unlocked; });
        if (locked != cells.end())
            tap(*locked->target);
        return true;
    }
    case SkinVisit::Previewed: {
        _skinVisit = SkinVisit::Picked;
        const auto pick = std::find_if(cells.rbegin(), cells.rend(), [screen](const Cell& c) {
            return c.unlocked && c.skinId != screen->SelectedSkinId();
        });
        if (pick != cells.rend()) {
            tap(*pick->target);
            return true;
        }
        [[fallthrough]];
    }
    case SkinVisit::Picked: {
        _skinVisit = SkinVisit::Done;
        const ScreenButtons::Target* select = Named(targets, SkinScreenBuilder::SelectButtonName);
        const ScreenButtons::Target* back = Named(targets, SkinScreenBuilder::BackButtonName);
        if (const ScreenButtons::Target* leave = select ? select : back)
            tap(*leave);
        return true;
    }
    default:
        return false;
    }
}

void Autopilot::TapWithinWait(const ScreenButtons::Target& target) {
    const float waited = _waited;
    Tap(*target.button, target.point);
    _waited = waited;
    _tapWithinWait = true;
}

void Autopilot::TapAfter(const ScreenButtons::Target& target, float seconds) {
    _waited += Time::deltaTime;
    if (_waited >= seconds)
        Tap(*target.button, target.point);
}

// The finger leaves the stick. Once the screen has settled, the largest button is the one
// that leads on (a panel's own); the smaller ones are offers on it.
void Autopilot::PressGameOverButton() {
    SetStick({0, 0});
    _waited += Time::deltaTime;
    if (_waited < GameOverWaitSeconds)
        return;
    const std::vector<ScreenButtons::Target> targets = ScreenButtons::Pressable();
    if (targets.empty())
        return;
    const auto largest = std::max_element(targets.begin(), targets.end(),
                                          [](const auto& a, const auto& b) { return a.area < b.area; });
    Tap(*largest->button, largest->point);
}

void Autopilot::Steer() {
    const MinionManager& crowds = MinionManager::Get();
    const MinionLeader* self = crowds.GetLeader(TeamId::Player);
    if (!self || self->IsDead())
        return;
    _sinceDecision += Time::deltaTime;
    if (_sinceDecision < DecisionSeconds)
        return;
    _sinceDecision = 0;
    if (const Vector2 heading = ChooseHeading(crowds); heading != Vector2::zero())
        _heading = heading;
    // Pushing the stick toward a point on the screen runs the leader toward it, whatever
    // the camera's turn.
    const Camera* camera = Camera::main();
    if (!camera) {
        SetStick(_heading);
        return;
    }
    const Vector2 self2 = crowds.GetLeaderPosition(TeamId::Player);
    const Vector3 from = camera->WorldToScreenPoint(OnGround(self2));
    const Vector3 to = camera->WorldToScreenPoint(OnGround(self2 + _heading));
    SetStick(Vector2{to.x - from.x, to.y - from.y}.normalized());
}

Vector2 Autopilot::ChooseHeading(const MinionManager& crowds) const {
    AutopilotSteering::Sight sight = Look(crowds, Camera::main());
    const Vector2 wanted = AutopilotSteering::Heading(sight, style);
    return AroundBuildings(sight.self, wanted == Vector2::zero() ? _heading : wanted);
}

void Autopilot::SetStick(const Vector2& axes) {
    InputFeed::Apply(InputEvent::Stick(axes));
}

void Autopilot::Tap(const Button& button, const Vector2& point) {
    _tapWithinWait = false;
    Console::Log("autopilot: taps " + button.gameObject().name());
    InputFeed::Apply(InputEvent::InterfacePress(point));
    _tapPoint = point;
    _tapFramesLeft = TapFrames;
    _waited = 0;
}
