#include "game/ui/UISettings.h"

#include "game/flow/GameManager.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/sdk/PublisherSdk.h"

void UISettings::Start() {
    ShowVibration(GameManager::Get().Vibrations());
}

void UISettings::TriggerSettings() {
    if (GameObject* popup = references.SettingPopup.get())
        popup->SetActive(true);
}

void UISettings::HideSettings() {
    if (GameObject* popup = references.SettingPopup.get())
        popup->SetActive(false);
}

void UISettings::TriggerVibration() {
    ShowVibration(GameManager::Get().SetVibration());
}

void UISettings::TriggerPolicy() {
    PublisherSdk::ShowConsentSettings();
}

void UISettings::ShowVibration(bool on) {
    if (Image* image = references.VibrationOnImage.get())
        image->gameObject().SetActive(on);
    if (Image* image = references.VibrationOffImage.get())
        image->gameObject().SetActive(!on);
    if (Text* text = references.VibrationText.get())
        text->SetText(LocalizationManager::Get(on ? "_VIBRATION_ON" : "_VIBRATION_OFF"));
}
