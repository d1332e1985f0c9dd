/*
 * Runs the settings panel's display and controls pages. A display switch only edits the settings
 * held by Display; Update notices that the revision differs from the one last shown and redraws
 * the labels. The team colours belong to the inventory instead, so their switch redraws the page
 * itself. For the keys, Rebind notes the direction in _rebinding and Update gives it the next
 * bindable key pressed; opening or closing the controls page drops the wait.
 */
#include "game/ui/UIDisplaySettings.h"

#include <string>

#include "game/skins/InventoryManager.h"
#include "platform/input/Input.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/ui/Display.h"

namespace {
// Indexed by the numeric value of SteeringKeys::Direction, so the order here must follow that
// enum.
constexpr const char* kDirectionKeys[SteeringKeys::DirectionCount] = {"_STEER_UP", "_STEER_LEFT",
                                                                      "_STEER_DOWN", "_STEER_RIGHT"};

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.get())
        found->SetActive(shown);
}

void Say(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.get())
        shown->SetText(text);
}

// "Shadows: on".
std::string Switch(const char* key, bool on) {
    return LocalizationManager::Get(key) + ": " + LocalizationManager::Get(on ? "_ON" : "_OFF");
}

// Edits a copy and hands it back whole through Display::Set. The edits passed in must capture
// nothing, or they would not convert to a plain function pointer.
void Change(void (*edit)(Display::Settings&)) {
    Display::Settings settings = Display::Current();
    edit(settings);
    Display::Set(settings);
}
} // namespace

// F11 changes the display too: the page follows every change.
void UIDisplaySettings::Update() {
    if (_shownRevision != Display::revision())
        ShowAll();
    if (!_rebinding)
        return;
    // Takes the first bindable key, in key code order, that went down this frame. A key that
    // cannot be bound is passed over and the wait goes on.
    for (int code = 0; code < static_cast<int>(KeyCode::Count); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (!Input::GetKeyDown(key) || !SteeringKeys::Bindable(key))
            continue;
        SteeringKeys::Set(*_rebinding, key);
        // Cleared before the redraw, or the row would go on asking for a key instead of naming the
        // new one.
        _rebinding.reset();
        ShowControls();
        return;
    }
}

void UIDisplaySettings::ShowAll() {
    // Noted here, so Update stays quiet until the next change; the starting value is -1.
    _shownRevision = Display::revision();
    const Display::Settings& display = Display::Current();
    EditorReferences& r = references;
    Say(r.FullscreenText, Switch("_FULLSCREEN", display.fullscreen));
    Say(r.VsyncText, Switch("_VSYNC", display.vsync));
    Say(r.SmoothingText, Switch("_SMOOTH_EDGES", display.smoothEdges));
    Say(r.ShadowsText, Switch("_SHADOWS", display.shadows));
    Say(r.ScaleText,
        LocalizationManager::Get("_INTERFACE_SCALE") + ": " + std::to_string(display.interfaceScale) + " %");
    const InventoryManager* inventory = InventoryManager::Find();
    // Without an inventory the page reads as the standard colours.
    const bool colourSafe = inventory && inventory->ColourSafe();
    Say(r.ColoursText, LocalizationManager::Get("_TEAM_COLOURS") + ": " +
                           LocalizationManager::Get(colourSafe ? "_COLOURS_SAFE" : "_COLOURS_STANDARD"));
}

void UIDisplaySettings::ShowControls() {
    for (int i = 0; i < SteeringKeys::DirectionCount; ++i) {
        const auto direction = static_cast<SteeringKeys::Direction>(i);
        // An empty _rebinding equals no direction, so at most one row shows the prompt.
        const std::string key = _rebinding == direction ? LocalizationManager::Get("_PRESS_A_KEY")
                                                        : SteeringKeys::Name(SteeringKeys::Get(direction));
        Say(references.DirectionTexts[i], LocalizationManager::Get(kDirectionKeys[i]) + ": " + key);
    }
}

void UIDisplaySettings::TriggerDisplay() {
    ShowAll();
    Show(references.DisplayPopup, true);
}

void UIDisplaySettings::HideDisplay() {
    // Closes the controls page too, which ends a pending rebind: a key pressed later is not taken
    // for steering.
    HideControls();
    Show(references.DisplayPopup, false);
}

void UIDisplaySettings::TriggerFullscreen() {
    Change([](Display::Settings& s) { s.fullscreen = !s.fullscreen; });
}

void UIDisplaySettings::TriggerVsync() {
    Change([](Display::Settings& s) { s.vsync = !s.vsync; });
}

void UIDisplaySettings::TriggerSmoothing() {
    Change([](Display::Settings& s) { s.smoothEdges = !s.smoothEdges; });
}

void UIDisplaySettings::TriggerShadows() {
    Change([](Display::Settings& s) { s.shadows = !s.shadows; });
}

void UIDisplaySettings::ScaleDown() {
    // From 100 this asks for 90; the label then shows whatever Display holds.
    Change([](Display::Settings& s) { s.interfaceScale -= ScaleStep; });
}

void UIDisplaySettings::ScaleUp() {
    Change([](Display::Settings& s) { s.interfaceScale += ScaleStep; });
}

void UIDisplaySettings::TriggerColours() {
    if (InventoryManager* inventory = InventoryManager::Find()) {
        inventory->SetColourSafe(!inventory->ColourSafe());
        ShowAll();
    }
}

void UIDisplaySettings::TriggerControls() {
    _rebinding.reset();
    ShowControls();
    Show(references.ControlsPopup, true);
}

void UIDisplaySettings::HideControls() {
    _rebinding.reset();
    Show(references.ControlsPopup, false);
}

void UIDisplaySettings::Rebind(SteeringKeys::Direction direction) {
    // Pressing another direction while one waits moves the wait there, and the first keeps its
    // key.
    _rebinding = direction;
    ShowControls();
}
