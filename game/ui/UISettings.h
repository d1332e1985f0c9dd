#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The settings pop-up: the vibration, sound effects and music switches, and the privacy
// panel, which says what the game keeps and where (the publisher's consent settings are
// asked for too).
class UISettings final : public Component {
public:
    struct EditorReferences {
        Ref<GameObject> SettingPopup;
        Ref<Image> VibrationOnImage;
        Ref<Image> VibrationOffImage;
        Ref<Text> VibrationText;
        Ref<Image> EffectsOnImage;
        Ref<Image> EffectsOffImage;
        Ref<Text> EffectsText;
        Ref<Image> MusicOnImage;
        Ref<Image> MusicOffImage;
        Ref<Text> MusicText;
        Ref<GameObject> PrivacyPopup;
        Ref<Text> PrivacyDatabaseText;
        Ref<Text> PrivacyRecordingsText;
        Ref<Text> PrivacyEditorText;
        Ref<Text> PrivacyDownloadsText;
    };

    EditorReferences references;

    void TriggerSettings();
    void HideSettings();
    void TriggerVibration();
    void TriggerSoundEffects();
    void TriggerMusic();
    void TriggerPolicy();
    void HidePrivacy();

private:
    void Start() override;
    // The window's keys flip the sound switches too: every opening shows them as stored.
    void ShowAll();
    void ShowVibration(bool on);
    void ShowEffects(bool on);
    void ShowMusic(bool on);
};
