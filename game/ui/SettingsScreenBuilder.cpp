/*
 * Builds the panel's tree from the layout, adds a UISettings to it, and points that component's
 * references at the popups, images and texts found by path. Callback names in the layout choose
 * which UISettings method a button runs. The tree has to come first, since the component's own
 * object and its references are all looked up in it.
 */
#include "game/ui/SettingsScreenBuilder.h"

#include <map>
#include <string>

#include "game/content/UiLayoutPaths.h"
#include "game/ui/UISettings.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace SettingsScreenBuilder {
UISettings& Build(GameObject& homeCanvas, const UiLayout& layout) {
    namespace P = UiLayoutPaths;
    // Each button reaches the panel's component above it when pressed: the component is
    // added once the tree it wires is built.
    const std::map<std::string, void (UISettings::*)()> actions{
        {"SETTINGS_CLOSE", &UISettings::HideSettings},
        {"SETTINGS_VIBRATION", &UISettings::TriggerVibration},
        {"SETTINGS_SOUND_EFFECTS", &UISettings::TriggerSoundEffects},
        {"SETTINGS_MUSIC", &UISettings::TriggerMusic},
        {"SETTINGS_POLICY", &UISettings::TriggerPolicy},
        {"PRIVACY_CLOSE", &UISettings::HidePrivacy}};
    UiTreeBuilder::Build(layout.root, homeCanvas.transform(),
                         [&actions](Button& button, const std::string& callback) {
                             const auto found = actions.find(callback);
                             // A name missing from the table is skipped, and its button gets no
                             // listener here.
                             if (found == actions.end())
                                 return;
                             // Copied out of the table, which is destroyed when Build returns,
                             // while the listener lives on with the button.
                             const auto action = found->second;
                             button.onClick.AddListener([&button, action] {
                                 // Searching upwards from the button, not for one global panel,
                                 // matters because the pause screen builds a second settings panel
                                 // with this same function: each button acts on the panel it sits
                                 // in.
                                 if (UISettings* panel = button.GetComponentInParent<UISettings>())
                                     (panel->*action)();
                             });
                         });
    // Lookups start at the canvas passed in, so two panels built from the same layout on different
    // canvases each get their own objects.
    const Transform& root = homeCanvas.transform();
    auto* settings = UiTreeBuilder::Find(root, P::SettingsPanel).AddComponent<UISettings>();
    UISettings::EditorReferences& r = settings->references;
    r.SettingPopup = &UiTreeBuilder::Find(root, P::SettingsPopup);
    r.VibrationOnImage = &UiTreeBuilder::Get<Image>(root, P::VibrationOn);
    r.VibrationOffImage = &UiTreeBuilder::Get<Image>(root, P::VibrationOff);
    r.VibrationText = &UiTreeBuilder::Get<Text>(root, P::VibrationText);
    r.EffectsOnImage = &UiTreeBuilder::Get<Image>(root, P::EffectsOn);
    r.EffectsOffImage = &UiTreeBuilder::Get<Image>(root, P::EffectsOff);
    r.EffectsText = &UiTreeBuilder::Get<Text>(root, P::EffectsText);
    r.MusicOnImage = &UiTreeBuilder::Get<Image>(root, P::MusicOn);
    r.MusicOffImage = &UiTreeBuilder::Get<Image>(root, P::MusicOff);
    r.MusicText = &UiTreeBuilder::Get<Text>(root, P::MusicText);
    r.PrivacyPopup = &UiTreeBuilder::Find(root, P::PrivacyPanel);
    r.PrivacyDatabaseText = &UiTreeBuilder::Get<Text>(root, P::PrivacyDatabase);
    r.PrivacyRecordingsText = &UiTreeBuilder::Get<Text>(root, P::PrivacyRecordings);
    r.PrivacyEditorText = &UiTreeBuilder::Get<Text>(root, P::PrivacyEditor);
    r.PrivacyDownloadsText = &UiTreeBuilder::Get<Text>(root, P::PrivacyDownloads);
    return *settings;
}
} // namespace SettingsScreenBuilder
