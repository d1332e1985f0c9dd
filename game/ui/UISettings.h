#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The settings pop-up: the vibration switch and the way to the publisher's consent settings.
class UISettings final : public Component {
public:
    struct EditorReferences {
        Ref<GameObject> SettingPopup;
        Ref<Image> VibrationOnImage;
        Ref<Image> VibrationOffImage;
        Ref<Text> VibrationText;
    };

    EditorReferences references;

    void TriggerSettings();
    void HideSettings();
    void TriggerVibration();
    void TriggerPolicy();

private:
    void Start() override;
    void ShowVibration(bool on);
};
