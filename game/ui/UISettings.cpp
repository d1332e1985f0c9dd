/*
 * Drives the settings popup and the privacy popup. The switches hold no state here: each Trigger
 * method changes a setting through Haptics or SoundSettings and paints the value that call
 * returns, while ShowAll reads the current values back. Both routes end in ShowSwitch, which does
 * the drawing for all three settings.
 */
#include "game/ui/UISettings.h"

#include <utility>

#include "game/progress/SaveLocations.h"
#include "game/ui/Haptics.h"
#include "game/ui/SoundSettings.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PublisherSdk.h"

namespace {
// Exactly one of the two pictures is active after a call when both are wired. Each reference is
// tested on its own, so a missing label still lets the pictures switch.
void ShowSwitch(const Ref<Image>& onImage, const Ref<Image>& offImage, const Ref<Text>& label, bool on,
                const char* onKey, const char* offKey) {
    if (Image* image = onImage.get())
        image->gameObject().SetActive(on);
    if (Image* image = offImage.get())
        image->gameObject().SetActive(!on);
    if (Text* text = label.get())
        text->SetText(LocalizationManager::Get(on ? onKey : offKey));
}
} // namespace

void UISettings::Start() {
    ShowAll();
}

void UISettings::ShowAll() {
    ShowVibration(Haptics::Get().Vibrations());
    ShowEffects(SoundSettings::EffectsOn());
    ShowMusic(SoundSettings::MusicOn());
}

void UISettings::TriggerSettings() {
    // Repainted before the popup appears, so a setting changed elsewhere since Start is not shown
    // with its old value.
    ShowAll();
    if (GameObject* popup = references.SettingPopup.get())
        popup->SetActive(true);
}

void UISettings::HideSettings() {
    if (GameObject* popup = references.SettingPopup.get())
        popup->SetActive(false);
}

void UISettings::TriggerVibration() {
    ShowVibration(Haptics::Get().SetVibration());
}

void UISettings::TriggerSoundEffects() {
    ShowEffects(SoundSettings::ToggleEffects());
}

void UISettings::TriggerMusic() {
    ShowMusic(SoundSettings::ToggleMusic());
}

void UISettings::TriggerPolicy() {
    PublisherSdk::ShowConsentSettings();
    // The table below holds pointers into this object, so it has to live until the loop has copied
    // the paths into the texts.
    const SaveLocations places = SaveLocations::Of(Prefs::Path());
    const EditorReferences& r = references;
    const std::pair<Text*, const std::string*> shown[] = {{r.PrivacyDatabaseText.get(), &places.database},
                                                          {r.PrivacyRecordingsText.get(), &places.recordings},
                                                          {r.PrivacyEditorText.get(), &places.editor},
                                                          {r.PrivacyDownloadsText.get(), &places.downloads}};
    // Texts that are not wired are skipped, and the popup still opens with the others filled.
    for (const auto& [text, place] : shown)
        if (text)
            text->SetText(*place);
    if (GameObject* popup = r.PrivacyPopup.get())
        popup->SetActive(true);
}

void UISettings::HidePrivacy() {
    if (GameObject* popup = references.PrivacyPopup.get())
        popup->SetActive(false);
}

void UISettings::ShowVibration(bool on) {
    const EditorReferences& r = references;
    ShowSwitch(r.VibrationOnImage, r.VibrationOffImage, r.VibrationText, on, "_VIBRATION_ON",
               "_VIBRATION_OFF");
}

void UISettings::ShowEffects(bool on) {
    const EditorReferences& r = references;
    ShowSwitch(r.EffectsOnImage, r.EffectsOffImage, r.EffectsText, on, "_SOUND_EFFECTS_ON",
               "_SOUND_EFFECTS_OFF");
}

void UISettings::ShowMusic(bool on) {
    const EditorReferences& r = references;
    ShowSwitch(r.MusicOnImage, r.MusicOffImage, r.MusicText, on, "_MUSIC_ON", "_MUSIC_OFF");
}
